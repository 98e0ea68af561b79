#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Lifetime.hpp"
#include "runtime/time/Scheduler.hpp"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

class OwnerScope;

// A handle to one thing held by a scope: release() lets the scope forget it (the thing ended by
// itself); the scope's reference goes at the end of the turn. Harmless once released, after the scope
// ended, and after the scope is gone.
class ScopeTicket {
public:
    ScopeTicket() = default;
    void release();
    // The scope still holds it.
    bool held() const;

private:
    friend class OwnerScope;
    ScopeTicket(OwnerScope& scope, std::uint64_t id);
    WeakRef<OwnerScope> scope_;
    std::uint64_t id_ = 0;
};

// Everything one owner registers or starts, recorded so that it all ends together: listeners on other
// dispatchers, scheduler tasks, and anything else with an end (tweens, playbacks, timers, loads in
// flight), held until it ends by itself or the scope ends.
//
// end() (also run by the destructor) removes the listeners, cancels the tasks and stops what is held,
// newest first, and closes the scope: what is registered through it afterwards is refused at once
// (listen returns 0 and adds nothing, callLater schedules nothing, hold stops the object), so an
// owner that unloads from inside its own handler may finish that handler without starting anything.
// Nothing recorded in an ended scope runs afterwards.
//
// Tasks go to the scheduler given, else to the current Runtime's. A scope may outlive its scheduler
// and the dispatchers it listened on; it then leaves them alone.
class OwnerScope {
public:
    OwnerScope() = default;
    explicit OwnerScope(Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~OwnerScope() { end(); }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

    // --- Listeners on other dispatchers ---
    template <class Owner, class Method>
    void listen(EventDispatcher& source, const std::string& type, Owner* owner, Method method) {
        if (ended_) return;
        if (source.hasEventListener(type, owner, method)) return;
        source.addEventListener(type, owner, method);
        const ListenerKey key = methodKey(owner, method);
        listeners_.push_back({WeakRef<EventDispatcher>(&source), type, key, 0,
                              [owner, method](EventDispatcher& s, const std::string& t) {
                                  s.removeEventListener(t, owner, method);
                              }});
    }
    // A plain function; the id removes it (unlisten) before the scope ends. 0 once the scope ended.
    ListenerId listen(EventDispatcher& source, const std::string& type, EventDispatcher::Handler handler);
    // A plain function that hears the next event of `type` only: it is taken off before it runs.
    ListenerId listenOnce(EventDispatcher& source, const std::string& type, EventDispatcher::Handler handler);
    template <class Owner, class Method>
    void unlisten(EventDispatcher& source, const std::string& type, Owner* owner, Method method) {
        source.removeEventListener(type, owner, method);
        forgetListener(&source, type, methodKey(owner, method), 0);
    }
    void unlisten(EventDispatcher& source, const std::string& type, ListenerId id);
    // Removes the listener from every dispatcher this scope recorded it on.
    template <class Owner, class Method>
    void unlistenEverywhere(const std::string& type, Owner* owner, Method method) {
        const ListenerKey key = methodKey(owner, method);
        std::vector<EventDispatcher*> sources;
        for (const auto& r : listeners_)
            if (r.type == type && r.key == key && r.id == 0)
                if (EventDispatcher* s = r.source.get()) sources.push_back(s);
        for (EventDispatcher* s : sources)
            unlisten(*s, type, owner, method);
    }
    // Removes every listener this scope recorded on `source`.
    void unlistenAll(EventDispatcher& source);
    bool listensTo(const EventDispatcher& source) const;

    // --- Time ---
    // Runs `fn` once after the delay, unless the scope ends first.
    TaskId callLater(double delayMs, std::function<void()> fn);
    // Runs `fn` every interval until cancelled or the scope ends.
    TaskId callEvery(double intervalMs, std::function<void()> fn);
    void cancel(TaskId id);
    bool pending(TaskId id) const;

    // A callback handed to a service that calls back later (a start-up step, a factory's report): it
    // runs `fn` only while the scope is open, and does nothing once the scope has ended or is gone.
    std::function<void()> bind(std::function<void()> fn) const;

    // --- Anything else with an end ---
    // Keeps `object` alive and calls `stop` when the scope ends. The ticket's release() lets it go
    // without stopping it (it ended by itself).
    ScopeTicket hold(std::shared_ptr<void> object, std::function<void()> stop = {});
    // The same for a dispatcher that announces its own end: it is let go by itself at the first event
    // of any of `endTypes` (a tween's completion, a playback's "soundComplete", a load's result).
    ScopeTicket holdUntil(const std::shared_ptr<EventDispatcher>& object,
                          std::initializer_list<std::string> endTypes, std::function<void()> stop = {});
    // Runs `fn` when the scope ends (once), unless released before.
    ScopeTicket atEnd(std::function<void()> fn) { return hold(nullptr, std::move(fn)); }

    // Ends everything recorded, newest first, and closes the scope. Harmless when ended already.
    void end();
    bool ended() const { return ended_; }
    // Ends everything recorded but leaves the scope open (an owner that starts over).
    void releaseAll();
    // Nothing is recorded.
    bool empty() const { return listeners_.empty() && tasks_.empty() && held_.empty(); }

    const Lifetime& lifetime() const { return lifetime_; }

private:
    friend class ScopeTicket;
    struct ListenerRecord {
        WeakRef<EventDispatcher> source;
        std::string type;
        ListenerKey key;
        ListenerId id;
        std::function<void(EventDispatcher&, const std::string&)> remove;
    };
    struct Held {
        std::uint64_t id;
        std::shared_ptr<void> object;
        std::function<void()> stop;
    };

    Scheduler* scheduler();
    void forgetListener(const EventDispatcher* source, const std::string& type, const ListenerKey& key,
                        ListenerId id);
    void forgetTask(TaskId id);
    void release(std::uint64_t id);
    bool holds(std::uint64_t id) const;

    Scheduler* scheduler_ = nullptr;
    WeakRef<Scheduler> taskScheduler_;
    std::vector<ListenerRecord> listeners_;
    std::vector<TaskId> tasks_;
    std::vector<Held> held_;
    std::uint64_t nextHeld_ = 1;
    bool ended_ = false;
    Lifetime lifetime_;
};

} // namespace runtime
