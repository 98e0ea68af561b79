#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zobolegs {

// The table behind an event vocabulary's getEventsList and hasEvent: constant names beside pointers to
// the constants' values (read at each call, so the table can be built before the values exist).
class EventVocabulary {
public:
    using Entry = std::pair<const char*, const std::string*>;

    explicit EventVocabulary(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    std::vector<std::string> names() const {
        std::vector<std::string> list;
        list.reserve(entries_.size());
        for (const auto& entry : entries_)
            list.emplace_back(entry.first);
        return list;
    }
    bool has(std::string_view type) const {
        return std::ranges::any_of(entries_, [type](const Entry& entry) { return *entry.second == type; });
    }

private:
    std::vector<Entry> entries_;
};

// An events class taken as a value: which types an object treats as its own. Empty means the default
// vocabulary of the object that reads it.
struct EventsClass {
    using Predicate = bool (*)(std::string_view);

    Predicate hasEvent = nullptr;

    template <class Vocabulary> static EventsClass of() { return EventsClass{&Vocabulary::hasEvent}; }
    bool empty() const { return hasEvent == nullptr; }
    bool operator==(const EventsClass&) const = default;
};

} // namespace zobolegs
