#include "runtime/core/EventDispatcher.hpp"

#include "runtime/core/HandlerErrors.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Owner.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace runtime {

EventDispatcher::~EventDispatcher() {
    // Listeners on this dispatcher go with it; their owners' counts drop before this object's own
    // lifetime is checked (an object may listen to itself).
    for (auto& list : listeners_)
        for (auto& e : list.entries)
            e->retire();
}

EventDispatcher::TypeListeners* EventDispatcher::find(const std::string& type) {
    for (auto& t : listeners_)
        if (t.type == type) return &t;
    return nullptr;
}

const EventDispatcher::TypeListeners* EventDispatcher::find(const std::string& type) const {
    for (const auto& t : listeners_)
        if (t.type == type) return &t;
    return nullptr;
}

void EventDispatcher::eraseDead(TypeListeners& list) {
    std::erase_if(list.entries, [](const auto& e) {
        if (!e->ownerDead()) return false;
        e->retire();
        return true;
    });
}

void EventDispatcher::add(const std::string& type, ListenerKey key, Handler handler, OwnerWatch ownerWatch,
                          std::weak_ptr<const void> ownerHeld) {
    if (has(type, key)) return;
    listenerAdding(type);
    TypeListeners* list = find(type);
    if (!list) {
        listeners_.push_back({type, {}});
        list = &listeners_.back();
    }
    eraseDead(*list);
    auto entry = std::make_shared<Entry>();
    entry->key = key;
    entry->handler = std::move(handler);
    entry->ownerAlive = std::move(ownerWatch.alive);
    entry->watchesOwner = ownerWatch.watched;
    entry->holdsOwner = !ownerHeld.expired();
    entry->ownerHeld = std::move(ownerHeld);
    if (const auto count = ownerWatch.count.lock()) {
        ++*count;
        entry->ownerCount = count;
    }
    list->entries.push_back(std::move(entry));
    listenerAdded(type);
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Handler handler) {
    ListenerKey key;
    key.id = nextId_++;
    add(type, key, std::move(handler), OwnerWatch{}, {});
    return key.id;
}

void EventDispatcher::remove(const std::string& type, const ListenerKey& key) {
    TypeListeners* list = find(type);
    if (!list) return;
    auto& entries = list->entries;
    // An entry of a dying owner is matched as well: its owner is taking it away (adding erases dead
    // entries first, so a key is never there twice).
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const auto& e) { return e->key == key && !e->removed; });
    if (it == entries.end()) return;
    (*it)->retire();
    entries.erase(it);
    eraseDead(*list);
    listenerRemoved(type);
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    ListenerKey key;
    key.id = id;
    remove(type, key);
}

bool EventDispatcher::has(const std::string& type, const ListenerKey& key) const {
    const TypeListeners* list = find(type);
    return list && std::any_of(list->entries.begin(), list->entries.end(),
                               [&](const auto& e) { return e->key == key && e->live(); });
}

void EventDispatcher::removeListenersOf(const void* owner) {
    std::vector<std::string> types;
    for (auto& list : listeners_) {
        std::erase_if(list.entries, [&](const auto& e) {
            if (e->key.owner != owner || e->key.id != 0) return false;
            if (e->live()) types.push_back(list.type);
            e->retire();
            return true;
        });
    }
    for (const auto& type : types)
        listenerRemoved(type);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<std::string> types;
    for (auto& list : listeners_)
        for (auto& e : list.entries) {
            if (e->live()) types.push_back(list.type);
            e->retire();
        }
    listeners_.clear();
    for (const auto& type : types)
        listenerRemoved(type);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    // Asked of every object on the stage three times a frame: stop at the first live listener.
    const TypeListeners* list = find(type);
    return list &&
           std::any_of(list->entries.begin(), list->entries.end(), [](const auto& e) { return e->live(); });
}

std::size_t EventDispatcher::listenerCount(const std::string& type) const {
    const TypeListeners* list = find(type);
    if (!list) return 0;
    return static_cast<std::size_t>(
        std::count_if(list->entries.begin(), list->entries.end(), [](const auto& e) { return e->live(); }));
}

std::vector<std::string> EventDispatcher::listenedTypes() const {
    std::vector<std::string> types;
    for (const auto& list : listeners_)
        if (listenerCount(list.type) > 0) types.push_back(list.type);
    return types;
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t n = 0;
    for (const auto& list : listeners_)
        n += listenerCount(list.type);
    return n;
}

void EventDispatcher::invokeListeners(Event& event) {
    const TypeListeners* list = find(event.type());
    if (!list || list->entries.empty()) return;
    const auto snapshot = list->entries;
    event.currentTarget_ = this;
    for (const auto& entry : snapshot) {
        if (!entry->live()) continue;
        auto held = entry->ownerHeld.lock();
        // A listener that fails stops alone: the others of this event still hear it.
        try {
            entry->handler(event);
        } catch (...) {
            handlerFailed(std::current_exception(), "a \"" + event.type() + "\" listener");
        }
        // An owner let go of during its own handler lives to the end of the turn, like a sender.
        if (held && held.use_count() == 1) keepUntilEndOfTurn(std::move(held));
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Keep the sender (and, while bubbling, each ancestor) alive until its listeners have run.
    const auto keepAlive = weak_from_this().lock();
    const WeakRef<EventDispatcher> self(this);
    event.target_ = this;
    event.propagationStopped_ = false;
    invokeListeners(event);
    if (event.bubbles()) {
        std::vector<std::shared_ptr<EventDispatcher>> chain;
        std::vector<WeakRef<EventDispatcher>> weakChain;
        for (EventDispatcher* p = self ? bubbleParent() : nullptr; p; p = p->bubbleParent()) {
            chain.push_back(p->weak_from_this().lock());
            weakChain.emplace_back(p);
        }
        for (auto& ancestor : weakChain) {
            if (event.propagationStopped()) break;
            if (EventDispatcher* a = ancestor.get()) a->invokeListeners(event);
        }
    }
    event.currentTarget_ = nullptr;
    // A sender that a listener let go of (the last reference is this one) lives to the end of the turn:
    // the code that sent the event may still be running on it.
    if (keepAlive && keepAlive.use_count() == 1) keepUntilEndOfTurn(keepAlive);
}

namespace {
ListenersLeftHandler& listenersLeftHandler() {
    static ListenersLeftHandler handler;
    return handler;
}
} // namespace

#ifndef NDEBUG
Lifetime::~Lifetime() {
    if (*alive_ > 0) listenersLeftBehind(*alive_);
}
#endif

void listenersLeftBehind(std::size_t count) {
    if (const auto& handler = listenersLeftHandler()) {
        handler(count);
        return;
    }
    debugLog("EventDispatcher : an object was destroyed with " + std::to_string(count) +
             " listener(s) left on dispatchers; its owner did not remove what it registered.");
    std::abort();
}

ListenersLeftHandler setListenersLeftHandler(ListenersLeftHandler handler) {
    return std::exchange(listenersLeftHandler(), std::move(handler));
}

} // namespace runtime
