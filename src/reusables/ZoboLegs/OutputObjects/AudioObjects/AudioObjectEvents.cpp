/*
 * Answers which event names exist and whether a type is known, both from one table shared by the
 * two static methods. The table pairs each constant's name with the address of its string, so the
 * rows from LOAD on point at the strings of OutputObjectEvents themselves.
 */
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"

#include "reusables/ZoboLegs/OutputObjects/EventVocabulary.hpp"

namespace zobolegs {

namespace {

const EventVocabulary& vocabulary() {
    // Built on the first call and kept from then on; a new constant needs a row here to be listed
    // or recognised.
    static const EventVocabulary table({
        {"SOUND_COMPLETE", &AudioObjectEvents::SOUND_COMPLETE},
        {"SEQUENCE_COMPLETE", &AudioObjectEvents::SEQUENCE_COMPLETE},
        {"VOLUME_CHANGED", &AudioObjectEvents::VOLUME_CHANGED},
        {"PLAY_SOUND", &AudioObjectEvents::PLAY_SOUND},
        {"LOAD", &AudioObjectEvents::LOAD},
        {"CREATE_FROM_LIBRARY", &AudioObjectEvents::CREATE_FROM_LIBRARY},
        {"LOAD_ERROR", &AudioObjectEvents::LOAD_ERROR},
        {"LOADED", &AudioObjectEvents::LOADED},
        {"PLAY", &AudioObjectEvents::PLAY},
        {"PAUSE", &AudioObjectEvents::PAUSE},
        {"RESUME", &AudioObjectEvents::RESUME},
        {"STOP", &AudioObjectEvents::STOP},
        {"UNLOAD", &AudioObjectEvents::UNLOAD},
        {"UNLOADED", &AudioObjectEvents::UNLOADED},
    });
    return table;
}

} // namespace

std::vector<std::string> AudioObjectEvents::getEventsList() {
    return vocabulary().names();
}

bool AudioObjectEvents::hasEvent(std::string_view type) {
    return vocabulary().has(type);
}

} // namespace zobolegs
