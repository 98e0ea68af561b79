/*
 * Answers which input event types exist from a single table of constant names and type strings,
 * and names an event's button by asking GamepadInputInitializer about its code.
 */
#include "reusables/ZoboLegs/Input/InputEvent.hpp"

#include "reusables/ZoboLegs/Input/GamepadInputInitializer.hpp"
#include "reusables/ZoboLegs/OutputObjects/EventVocabulary.hpp"

namespace zobolegs {

namespace {

const EventVocabulary& vocabulary() {
    using E = InputEvent;
    // A new type has to be listed here as well: MouseInputController hooks no device for a type
    // that hasEvent refuses.
    static const EventVocabulary table({
        {"CLICK", &E::CLICK},
        {"HOLDING_DOWN", &E::HOLDING_DOWN},
        {"PRESSED", &E::PRESSED},
        {"RELEASED", &E::RELEASED},
        {"RELEASED_OUTSIDE", &E::RELEASED_OUTSIDE},
        {"SELECT", &E::SELECT},
        {"DESELECT", &E::DESELECT},
        {"MOVE", &E::MOVE},
    });
    return table;
}

} // namespace

std::string InputEvent::inputAction() const {
    return GamepadInputInitializer::getInputCodeAssociatedAction(inputCode);
}

std::vector<std::string> InputEvent::getEventsList() {
    return vocabulary().names();
}

bool InputEvent::hasEvent(std::string_view type) {
    return vocabulary().has(type);
}

} // namespace zobolegs
