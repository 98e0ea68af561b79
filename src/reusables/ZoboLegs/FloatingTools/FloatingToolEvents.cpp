/*
 * Keeps the table of event types a companion overlay answers for itself and replies to questions
 * about it. The list and the membership test read the same table, so a new type has to be entered
 * there to be known to both.
 */
#include "reusables/ZoboLegs/FloatingTools/FloatingToolEvents.hpp"

#include "reusables/ZoboLegs/OutputObjects/EventVocabulary.hpp"

namespace zobolegs {

namespace {

const EventVocabulary& vocabulary() {
    using E = FloatingToolEvents;
    // Built on the first call and kept from then on. For the members that are references, the
    // address taken is that of the string in VisualObjectEvents or OutputObjectEvents itself.
    static const EventVocabulary table({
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
    });
    return table;
}

} // namespace

std::vector<std::string> FloatingToolEvents::getEventsList() {
    return vocabulary().names();
}

bool FloatingToolEvents::hasEvent(std::string_view type) {
    return vocabulary().has(type);
}

} // namespace zobolegs
