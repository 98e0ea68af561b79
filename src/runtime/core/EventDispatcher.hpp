#pragma once

#include "runtime/core/Event.hpp"
#include "runtime/core/Lifetime.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

using ListenerId = std::uint64_t;

// Who a listener is: either an (owner, method) pair or the id handed out for a plain function.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> method{};
    ListenerId id = 0;
    bool operator==(const ListenerKey&) const = default;
};

template <class Method> ListenerKey methodKey(const void* owner, Method method) {
    static_assert(sizeof(Method) <= 16, "member pointer too large for a listener key");
    ListenerKey key;
    key.owner = owner;
    std::memcpy(key.method.data(), &method, sizeof(Method));
    return key;
}

// Synchronous dispatcher with string types.
// - Listeners run in the order they were added; adding the same listener for a type again is ignored.
// - A dispatch runs over a snapshot: listeners removed meanwhile are skipped, ones added are not called.
// - The sender is kept alive for the whole dispatch when it is shared-owned, and so is a listener's owner
//   while its method runs; one that was let go of meanwhile lives to the end of the turn.
// - A listener whose owner died (an owner with a lifetime, or a shared-owned one) counts as absent: it is
//   not called, not counted, and a new listener with the same key is a new listener.
// - Events that bubble continue through bubbleParent() after the target's own listeners.
// A derived dispatcher that routes listening elsewhere (to the sources of its events) overrides the
// listening hooks; every way of adding and removing listeners goes through them.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    template <class Owner>
    void addEventListener(const std::string& type, Owner* owner, void (Owner::*method)(Event&)) {
        add(
            type, methodKey(owner, method), [owner, method](Event& e) { (owner->*method)(e); },
            watchOf(owner), holdOf(owner));
    }
    template <class Owner>
    void addEventListener(const std::string& type, Owner* owner, void (Owner::*method)()) {
        add(
            type, methodKey(owner, method), [owner, method](Event&) { (owner->*method)(); }, watchOf(owner),
            holdOf(owner));
    }
    template <class Owner, class Method>
    void removeEventListener(const std::string& type, Owner* owner, Method method) {
        remove(type, methodKey(owner, method));
    }
    template <class Owner, class Method>
    bool hasEventListener(const std::string& type, Owner* owner, Method method) const {
        return has(type, methodKey(owner, method));
    }

    // A plain function as listener; its identity is the id returned.
    ListenerId addEventListener(const std::string& type, Handler handler);
    void removeEventListener(const std::string& type, ListenerId id);

    // Removes every listener that `owner` added here.
    void removeListenersOf(const void* owner);
    void removeAllEventListeners();

    bool hasEventListener(const std::string& type) const;
    std::size_t listenerCount() const;
    std::size_t listenerCount(const std::string& type) const;
    // The types that have listeners, in the order their first listener was added.
    std::vector<std::string> listenedTypes() const;

    // Sends the event to this object's listeners, then up the bubbling chain when the event bubbles.
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    // A plain event of the type, without payload.
    void dispatchEvent(const std::string& type) { dispatchEvent(Event(type)); }

    const Lifetime& lifetime() const { return lifetime_; }

protected:
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    // Before a listener of `type` is added; raising refuses it (nothing is added).
    virtual void listenerAdding(const std::string& /*type*/) {}
    // After a listener of `type` was added (not for an ignored duplicate).
    virtual void listenerAdded(const std::string& /*type*/) {}
    // After a listener of `type` was removed.
    virtual void listenerRemoved(const std::string& /*type*/) {}

private:
    struct Entry {
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { retire(); }
        // Marks the entry removed and takes it off its owner's count.
        void retire() {
            if (removed) return;
            removed = true;
            if (const auto count = ownerCount.lock()) --*count;
        }
        bool ownerDead() const {
            return (watchesOwner && ownerAlive.expired()) || (holdsOwner && ownerHeld.expired());
        }
        bool live() const { return !removed && !ownerDead(); }

        ListenerKey key;
        Handler handler;
        std::weak_ptr<const void> ownerAlive;
        std::weak_ptr<std::size_t> ownerCount;
        // A shared-owned owner is kept alive while its method runs (it may drop its last owner there).
        std::weak_ptr<const void> ownerHeld;
        bool watchesOwner = false;
        bool holdsOwner = false;
        bool removed = false;
    };
    struct TypeListeners {
        std::string type;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    struct OwnerWatch {
        std::weak_ptr<const void> alive;
        std::weak_ptr<std::size_t> count;
        bool watched = false;
    };
    template <class Owner> static OwnerWatch watchOf(const Owner* owner) {
        if constexpr (requires { owner->lifetime().watch(); })
            return {owner->lifetime().watch(), owner->lifetime().listenerCount(), true};
        else
            return {};
    }

    template <class Owner> static std::weak_ptr<const void> holdOf(Owner* owner) {
        if constexpr (requires { owner->weak_from_this(); })
            return owner->weak_from_this();
        else
            return {};
    }

    void add(const std::string& type, ListenerKey key, Handler handler, OwnerWatch ownerWatch,
             std::weak_ptr<const void> ownerHeld);
    // Forgets the entries whose owner died.
    static void eraseDead(TypeListeners& list);
    void remove(const std::string& type, const ListenerKey& key);
    bool has(const std::string& type, const ListenerKey& key) const;
    TypeListeners* find(const std::string& type);
    const TypeListeners* find(const std::string& type) const;
    void invokeListeners(Event& event);

    std::vector<TypeListeners> listeners_;
    ListenerId nextId_ = 1;
    Lifetime lifetime_;
};

} // namespace runtime
