/*
 * Pairs the name of each event constant with the address of its value in one table, from which
 * both static queries answer: one hands out the names, the other compares the values.
 */
#include "reusables/ZoboLegs/DraggableObjects/DraggableObjectEvent.hpp"

#include <algorithm>
#include <utility>

namespace zobolegs {

namespace {

using Entry = std::pair<std::string, const std::string*>;

const std::vector<Entry>& table() {
    // A constant missing from this table is unknown to both queries, and the order of the entries
    // is the order of the list.
    static const std::vector<Entry> entries = {
        {"OBJECT_DRAG_STARTED", &DraggableObjectEvent::OBJECT_DRAG_STARTED},
        {"OBJECT_DROPPED", &DraggableObjectEvent::OBJECT_DROPPED},
        {"OBJECT_DROPPED_OUTSIDE", &DraggableObjectEvent::OBJECT_DROPPED_OUTSIDE},
        {"BUSY_MODE_STARTED", &DraggableObjectEvent::BUSY_MODE_STARTED},
        {"BUSY_MODE_FINISHED", &DraggableObjectEvent::BUSY_MODE_FINISHED},
    };
    return entries;
}

} // namespace

const std::vector<std::string>& DraggableObjectEvent::getEventsList() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& entry : table())
            list.push_back(entry.first);
        return list;
    }();
    return names;
}

// The argument is a value, not a name: "objectDropped" is found, "OBJECT_DROPPED" is not.
bool DraggableObjectEvent::hasEvent(std::string_view type) {
    return std::ranges::any_of(table(), [type](const Entry& entry) { return *entry.second == type; });
}

} // namespace zobolegs
