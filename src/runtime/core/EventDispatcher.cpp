#include "runtime/core/EventDispatcher.hpp"

#include <algorithm>

namespace runtime {

EventDispatcher::~EventDispatcher() = default;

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

void EventDispatcher::add(const std::string& type, ListenerKey key, Handler handler,
                          std::pair<std::weak_ptr<const void>, bool> ownerWatch,
                          std::weak_ptr<const void> ownerHeld) {
    if (has(type, key)) return;
    TypeListeners* list = find(type);
    if (!list) {
        listeners_.push_back({type, {}});
        list = &listeners_.back();
    }
    auto entry = std::make_shared<Entry>();
    entry->key = key;
    entry->handler = std::move(handler);
    entry->ownerAlive = std::move(ownerWatch.first);
    entry->watchesOwner = ownerWatch.second;
    entry->holdsOwner = !ownerHeld.expired();
    entry->ownerHeld = std::move(ownerHeld);
    list->entries.push_back(std::move(entry));
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Handler handler) {
    ListenerKey key;
    key.id = nextId_++;
    add(type, key, std::move(handler), {});
    return key.id;
}

void EventDispatcher::remove(const std::string& type, const ListenerKey& key) {
    TypeListeners* list = find(type);
    if (!list) return;
    auto& entries = list->entries;
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->key == key; });
    if (it == entries.end()) return;
    (*it)->removed = true;
    entries.erase(it);
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    ListenerKey key;
    key.id = id;
    remove(type, key);
}

bool EventDispatcher::has(const std::string& type, const ListenerKey& key) const {
    const TypeListeners* list = find(type);
    return list && std::any_of(list->entries.begin(), list->entries.end(),
                               [&](const auto& e) { return e->key == key; });
}

void EventDispatcher::removeListenersOf(const void* owner) {
    for (auto& list : listeners_) {
        std::erase_if(list.entries, [owner](const auto& e) {
            if (e->key.owner != owner || e->key.id != 0) return false;
            e->removed = true;
            return true;
        });
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& list : listeners_)
        for (auto& e : list.entries)
            e->removed = true;
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    const TypeListeners* list = find(type);
    return list && !list->entries.empty();
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t n = 0;
    for (const auto& list : listeners_)
        n += list.entries.size();
    return n;
}

void EventDispatcher::invokeListeners(Event& event) {
    const TypeListeners* list = find(event.type());
    if (!list || list->entries.empty()) return;
    const auto snapshot = list->entries;
    event.currentTarget_ = this;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        if (entry->watchesOwner && entry->ownerAlive.expired()) continue;
        const auto held = entry->ownerHeld.lock();
        if (entry->holdsOwner && !held) continue;
        entry->handler(event);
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
}

void ListenerBook::removeAll() {
    auto records = std::move(records_);
    records_.clear();
    for (auto& r : records)
        if (EventDispatcher* s = r.source.get()) r.remove(*s, r.type);
}

} // namespace runtime
