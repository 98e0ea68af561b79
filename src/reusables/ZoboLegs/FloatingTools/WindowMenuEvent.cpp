/*
 * Answers which event types belong to the menu bar's vocabulary. Both static queries of
 * WindowMenuEvent read one table that is built on first use, so the list of events and the
 * membership test cannot disagree.
 */
#include "reusables/ZoboLegs/FloatingTools/WindowMenuEvent.hpp"

#include "reusables/ZoboLegs/OutputObjects/EventVocabulary.hpp"

namespace zobolegs {

namespace {

// Hands out a reference to the single table, which lives until the program ends.
const EventVocabulary& vocabulary() {
    using E = WindowMenuEvent;
    // Each row pairs a constant's name in the code with the address of its string. For the
    // constants that are references, such as SHOW, the address is that of the string they refer
    // to. A constant added to the header needs a row here as well, or neither query will know it;
    // nothing at compile time points out a missing row.
    static const EventVocabulary table({
        {"HOME_BUTTON_CLICK", &E::HOME_BUTTON_CLICK},
        {"BACK_BUTTON_CLICK", &E::BACK_BUTTON_CLICK},
        {"HELP_BUTTON_CLICK", &E::HELP_BUTTON_CLICK},
        {"ABOUT_BUTTON_CLICK", &E::ABOUT_BUTTON_CLICK},
        {"VERIFY_BUTTON_CLICK", &E::VERIFY_BUTTON_CLICK},
        {"REPLAY_TASK_BUTTON_CLICK", &E::REPLAY_TASK_BUTTON_CLICK},
        {"PRINT_BUTTON_CLICK", &E::PRINT_BUTTON_CLICK},
        {"EXIT_BUTTON_CLICK", &E::EXIT_BUTTON_CLICK},
        {"BUTTONS_CONSTRUCTED", &E::BUTTONS_CONSTRUCTED},
        {"FLOATING_TOOL_CONSTRUCTED", &E::FLOATING_TOOL_CONSTRUCTED},
        {"FLOATING_TOOL_GRAPHICS_LOADED", &E::FLOATING_TOOL_GRAPHICS_LOADED},
        {"SHOW", &E::SHOW},
        {"HIDE", &E::HIDE},
        {"INPUT_LOCKED", &E::INPUT_LOCKED},
        {"INPUT_UNLOCKED", &E::INPUT_UNLOCKED},
        {"LOAD", &E::LOAD},
        {"CREATE_FROM_LIBRARY", &E::CREATE_FROM_LIBRARY},
        {"LOAD_ERROR", &E::LOAD_ERROR},
        {"LOADED", &E::LOADED},
        {"ADDED_TO_STAGE", &E::ADDED_TO_STAGE},
        {"PLAY", &E::PLAY},
        {"PAUSE", &E::PAUSE},
        {"RESUME", &E::RESUME},
        {"STOP", &E::STOP},
        {"UNLOAD", &E::UNLOAD},
        {"UNLOADED", &E::UNLOADED},
        {"HOME_BUTTON_PRESSED", &E::HOME_BUTTON_PRESSED},
        {"BACK_BUTTON_PRESSED", &E::BACK_BUTTON_PRESSED},
        {"HELP_BUTTON_PRESSED", &E::HELP_BUTTON_PRESSED},
        {"ABOUT_BUTTON_PRESSED", &E::ABOUT_BUTTON_PRESSED},
        {"VERIFY_BUTTON_PRESSED", &E::VERIFY_BUTTON_PRESSED},
        {"REPLAY_TASK_BUTTON_PRESSED", &E::REPLAY_TASK_BUTTON_PRESSED},
        {"PRINT_BUTTON_PRESSED", &E::PRINT_BUTTON_PRESSED},
        {"EXIT_BUTTON_PRESSED", &E::EXIT_BUTTON_PRESSED},
        {"HOME_BUTTON_RELEASED", &E::HOME_BUTTON_RELEASED},
        {"BACK_BUTTON_RELEASED", &E::BACK_BUTTON_RELEASED},
        {"HELP_BUTTON_RELEASED", &E::HELP_BUTTON_RELEASED},
        {"ABOUT_BUTTON_RELEASED", &E::ABOUT_BUTTON_RELEASED},
        {"VERIFY_BUTTON_RELEASED", &E::VERIFY_BUTTON_RELEASED},
        {"REPLAY_TASK_BUTTON_RELEASED", &E::REPLAY_TASK_BUTTON_RELEASED},
        {"PRINT_BUTTON_RELEASED", &E::PRINT_BUTTON_RELEASED},
        {"EXIT_BUTTON_RELEASED", &E::EXIT_BUTTON_RELEASED},
        {"MENU_BAR_ROLLOVER", &E::MENU_BAR_ROLLOVER},
        {"MENU_BAR_ROLLOUT", &E::MENU_BAR_ROLLOUT},
        {"WINDOW_MENU_DISABLED", &E::WINDOW_MENU_DISABLED},
        {"WINDOW_MENU_ENABLED", &E::WINDOW_MENU_ENABLED},
    });
    return table;
}

} // namespace

// Returns the list by value, so a caller may change its copy without touching the table.
std::vector<std::string> WindowMenuEvent::getEventsList() {
    return vocabulary().names();
}

// Takes a view, so a literal or part of a longer string can be tested without building a
// std::string first.
bool WindowMenuEvent::hasEvent(std::string_view type) {
    return vocabulary().has(type);
}

} // namespace zobolegs
