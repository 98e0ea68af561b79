/*
 * Records which buttons belong to which named group and hands back those that still exist. Groups
 * sit in a vector searched by name; join() creates a missing group, while members() only reads and
 * gives an empty list for an unknown name.
 */
#include "reusables/ZoboLegs/Buttons/ButtonGroups.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"

#include <algorithm>

namespace zobolegs {

std::vector<std::pair<std::string, std::vector<runtime::WeakRef<Button>>>>& ButtonGroups::table() {
    static std::vector<std::pair<std::string, std::vector<runtime::WeakRef<Button>>>> groups;
    return groups;
}

void ButtonGroups::join(const std::string& group, Button& button) {
    auto& groups = table();
    auto it = std::ranges::find_if(groups, [&](const auto& entry) { return entry.first == group; });
    if (it == groups.end()) {
        groups.emplace_back(group, std::vector<runtime::WeakRef<Button>>{});
        it = std::prev(groups.end());
    }
    // Dead entries of earlier screens are dropped here, so the table does not grow without end.
    std::erase_if(it->second, [](const runtime::WeakRef<Button>& member) { return !member; });
    // Only this group's list was purged above. The others keep their dead entries until their own
    // next join, which is why members() filters as well.
    it->second.emplace_back(&button);
}

std::vector<Button*> ButtonGroups::members(const std::string& group) {
    std::vector<Button*> alive;
    for (const auto& entry : table()) {
        if (entry.first != group) continue;
        for (const auto& member : entry.second)
            if (Button* button = member.get()) alive.push_back(button);
    }
    return alive;
}

} // namespace zobolegs
