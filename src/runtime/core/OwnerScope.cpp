#include "runtime/core/OwnerScope.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Owner.hpp"

#include <algorithm>

namespace runtime {

ScopeTicket::ScopeTicket(OwnerScope& scope, std::uint64_t id) : scope_(&scope), id_(id) {}

void ScopeTicket::release() {
    if (OwnerScope* scope = scope_.get()) scope->release(id_);
    scope_.reset();
    id_ = 0;
}

bool ScopeTicket::held() const {
    const OwnerScope* scope = scope_.get();
    return scope && scope->holds(id_);
}

ListenerId OwnerScope::listen(EventDispatcher& source, const std::string& type,
                              EventDispatcher::Handler handler) {
    if (ended_) return 0;
    const ListenerId id = source.addEventListener(type, std::move(handler));
    listeners_.push_back(
        {WeakRef<EventDispatcher>(&source), type, {}, id, [id](EventDispatcher& s, const std::string& t) {
             s.removeEventListener(t, id);
         }});
    return id;
}

ListenerId OwnerScope::listenOnce(EventDispatcher& source, const std::string& type,
                                  EventDispatcher::Handler handler) {
    // The id is known once the listener is added; the listener reads it when it runs.
    auto self = std::make_shared<ListenerId>(0);
    *self = listen(source, type, [this, self, type, handler = std::move(handler)](Event& event) {
        unlisten(*event.currentTarget(), type, *self);
        handler(event);
    });
    return *self;
}

void OwnerScope::unlisten(EventDispatcher& source, const std::string& type, ListenerId id) {
    if (id == 0) return;
    source.removeEventListener(type, id);
    forgetListener(&source, type, {}, id);
}

void OwnerScope::forgetListener(const EventDispatcher* source, const std::string& type,
                                const ListenerKey& key, ListenerId id) {
    std::erase_if(listeners_, [&](const ListenerRecord& r) {
        return r.source.get() == source && r.type == type && r.key == key && r.id == id;
    });
}

void OwnerScope::unlistenAll(EventDispatcher& source) {
    std::vector<ListenerRecord> mine;
    std::erase_if(listeners_, [&](ListenerRecord& r) {
        if (r.source.get() != &source) return false;
        mine.push_back(std::move(r));
        return true;
    });
    for (auto& r : mine)
        r.remove(source, r.type);
}

bool OwnerScope::listensTo(const EventDispatcher& source) const {
    return std::ranges::any_of(listeners_,
                               [&](const ListenerRecord& r) { return r.source.get() == &source; });
}

Scheduler* OwnerScope::scheduler() {
    if (!taskScheduler_) {
        Scheduler* s = scheduler_ ? scheduler_ : &Runtime::current().scheduler();
        taskScheduler_ = WeakRef<Scheduler>(s);
    }
    return taskScheduler_.get();
}

TaskId OwnerScope::callLater(double delayMs, std::function<void()> fn) {
    if (ended_) return 0;
    Scheduler* s = scheduler();
    // The scope cancels its tasks when it ends, so a task that runs finds the scope alive.
    const auto id = std::make_shared<TaskId>(0);
    *id = s->callAfter(delayMs, [this, id, fn = std::move(fn)] {
        forgetTask(*id);
        fn();
    });
    tasks_.push_back(*id);
    return *id;
}

TaskId OwnerScope::callEvery(double intervalMs, std::function<void()> fn) {
    if (ended_) return 0;
    const TaskId id = scheduler()->callEvery(intervalMs, std::move(fn));
    tasks_.push_back(id);
    return id;
}

void OwnerScope::cancel(TaskId id) {
    if (id == 0 || std::ranges::find(tasks_, id) == tasks_.end()) return;
    forgetTask(id);
    if (Scheduler* s = taskScheduler_.get()) s->cancel(id);
}

bool OwnerScope::pending(TaskId id) const {
    const Scheduler* s = taskScheduler_.get();
    return id != 0 && s && std::ranges::find(tasks_, id) != tasks_.end() && s->pending(id);
}

void OwnerScope::forgetTask(TaskId id) {
    std::erase(tasks_, id);
}

std::function<void()> OwnerScope::bind(std::function<void()> fn) const {
    return [scope = WeakRef<const OwnerScope>(this), fn = std::move(fn)] {
        const OwnerScope* open = scope.get();
        if (open && !open->ended()) fn();
    };
}

ScopeTicket OwnerScope::hold(std::shared_ptr<void> object, std::function<void()> stop) {
    if (ended_) {
        if (stop) stop();
        return {};
    }
    const std::uint64_t id = nextHeld_++;
    held_.push_back({id, std::move(object), std::move(stop)});
    return ScopeTicket(*this, id);
}

ScopeTicket OwnerScope::holdUntil(const std::shared_ptr<EventDispatcher>& object,
                                  std::initializer_list<std::string> endTypes, std::function<void()> stop) {
    if (!object) return {};
    ScopeTicket ticket = hold(object, std::move(stop));
    if (!ticket.held()) return ticket;
    // The end notice lets the object go, with the listeners that watch for it; the last reference
    // goes at the end of that dispatch (a dispatch keeps its sender alive).
    const std::uint64_t id = ticket.id_;
    EventDispatcher& source = *object;
    const auto watchers = std::make_shared<std::vector<std::pair<std::string, ListenerId>>>();
    for (const auto& type : endTypes)
        watchers->emplace_back(type, listen(source, type, [this, id, &source, watchers](Event&) {
                                   const auto mine = *watchers;
                                   for (const auto& [t, listener] : mine)
                                       unlisten(source, t, listener);
                                   release(id);
                               }));
    return ticket;
}

void OwnerScope::release(std::uint64_t id) {
    const auto it = std::ranges::find_if(held_, [id](const Held& h) { return h.id == id; });
    if (it == held_.end()) return;
    // What is let go lives to the end of the turn: the code that let it go may be running on it.
    Held gone = std::move(*it);
    held_.erase(it);
    keepUntilEndOfTurn(std::move(gone.object));
}

bool OwnerScope::holds(std::uint64_t id) const {
    return std::ranges::any_of(held_, [id](const Held& h) { return h.id == id; });
}

void OwnerScope::releaseAll() {
    // Whatever ends here may reach the scope again (a stop that sends a notice): work on what was
    // recorded at the start, newest first, until nothing is left.
    while (!empty()) {
        auto held = std::move(held_);
        held_.clear();
        auto tasks = std::move(tasks_);
        tasks_.clear();
        auto listeners = std::move(listeners_);
        listeners_.clear();
        // Listeners first, so that what a stop announces reaches none of the owner's.
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
            if (EventDispatcher* source = it->source.get()) it->remove(*source, it->type);
        if (Scheduler* s = taskScheduler_.get())
            for (const TaskId id : tasks)
                s->cancel(id);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            if (it->stop) it->stop();
        held.clear();
    }
}

void OwnerScope::end() {
    ended_ = true;
    releaseAll();
}

} // namespace runtime
