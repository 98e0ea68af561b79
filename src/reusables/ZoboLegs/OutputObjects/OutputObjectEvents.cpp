/*
 * Answers both queries from one shared table: getEventsList() gives constant names such as "PLAY",
 * while hasEvent() compares values, so "playOutputObject" matches and "PLAY" does not.
 */
#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"

#include "reusables/ZoboLegs/OutputObjects/EventVocabulary.hpp"

namespace zobolegs {

namespace {

const EventVocabulary& vocabulary() {
    using E = OutputObjectEvents;
    // Built on the first call and then reused; a constant without a row here is unknown to both
    // queries.
    static const EventVocabulary table({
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
        {"INPUT_LOCKED", &E::INPUT_LOCKED},
        {"INPUT_UNLOCKED", &E::INPUT_UNLOCKED},
    });
    return table;
}

} // namespace

std::vector<std::string> OutputObjectEvents::getEventsList() {
    return vocabulary().names();
}

bool OutputObjectEvents::hasEvent(std::string_view type) {
    return vocabulary().has(type);
}

} // namespace zobolegs
