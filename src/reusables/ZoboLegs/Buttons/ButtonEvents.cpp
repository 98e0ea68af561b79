/*
 * Answers two questions about the button event types: what their constants are called and whether
 * a given string is the value of one. Both static methods go to one lookup table, built on the
 * first call to either and kept for the rest of the run.
 */
#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"

#include "reusables/ZoboLegs/OutputObjects/EventVocabulary.hpp"

namespace zobolegs {

namespace {

const EventVocabulary& vocabulary() {
    using E = ButtonEvents;
    // Pairs each constant's identifier with the address of its string; for a reference member such
    // as CLICK that is the InputEvent string itself. A constant added to ButtonEvents needs a row
    // here too, in declaration order, since both methods work from this table alone.
    static const EventVocabulary table({
        {"BUTTON_STATE_CHANGED", &E::BUTTON_STATE_CHANGED},
        {"BUTTON_MOUSE_DOWN", &E::BUTTON_MOUSE_DOWN},
        {"BUTTON_MOUSE_UP", &E::BUTTON_MOUSE_UP},
        {"BUTTON_ROLL_OVER", &E::BUTTON_ROLL_OVER},
        {"BUTTON_ROLL_OUT", &E::BUTTON_ROLL_OUT},
        {"TRIGGER_STARTED", &E::TRIGGER_STARTED},
        {"TRIGGER_STEP", &E::TRIGGER_STEP},
        {"TRIGGER_COMPLETE", &E::TRIGGER_COMPLETE},
        {"TRIGGER_ENABLED", &E::TRIGGER_ENABLED},
        {"TRIGGER_DISABLED", &E::TRIGGER_DISABLED},
        {"TRIGGER_ADDED_TO_STAGE", &E::TRIGGER_ADDED_TO_STAGE},
        {"CLICK", &E::CLICK},
        {"PRESSED", &E::PRESSED},
        {"RELEASED", &E::RELEASED},
        {"RELEASED_OUTSIDE", &E::RELEASED_OUTSIDE},
        {"SELECT", &E::SELECT},
        {"DESELECT", &E::DESELECT},
        {"MOVE", &E::MOVE},
        {"SHOW", &E::SHOW},
        {"HIDE", &E::HIDE},
        {"INPUT_LOCKED", &E::INPUT_LOCKED},
        {"INPUT_UNLOCKED", &E::INPUT_UNLOCKED},
        {"LOAD", &E::LOAD},
        {"LOAD_ERROR", &E::LOAD_ERROR},
        {"LOADED", &E::LOADED},
        {"ADDED_TO_STAGE", &E::ADDED_TO_STAGE},
        {"PLAY", &E::PLAY},
        {"PAUSE", &E::PAUSE},
        {"RESUME", &E::RESUME},
        {"STOP", &E::STOP},
        {"UNLOAD", &E::UNLOAD},
        {"UNLOADED", &E::UNLOADED},
    });
    return table;
}

} // namespace

std::vector<std::string> ButtonEvents::getEventsList() {
    return vocabulary().names();
}

bool ButtonEvents::hasEvent(std::string_view type) {
    return vocabulary().has(type);
}

} // namespace zobolegs
