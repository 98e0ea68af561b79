#pragma once

#include <string>
#include <utility>

namespace zobolegs {

// One menu-bar slot of a module: which button it shows and whether that button is enabled when the
// module starts and when an exercise is finished. The fields stay writable: the menu bar reads them
// whenever it sets the slots' states and blanks `name` when it clears a module's symbols.
struct MenuButtonInitializer {
    MenuButtonInitializer(std::string buttonName, bool atStart, bool atFinish)
        : name(std::move(buttonName)), enabledAtStart(atStart), enabledAtFinish(atFinish) {}

    std::string name;
    bool enabledAtStart;
    bool enabledAtFinish;
};

} // namespace zobolegs
