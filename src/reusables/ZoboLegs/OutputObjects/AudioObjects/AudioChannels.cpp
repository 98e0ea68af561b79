/*
 * Keeps one process-wide table of which audio object holds each named channel, using weak
 * references so the table does not own the objects.
 */
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioChannels.hpp"

#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/Runtime.hpp"

namespace zobolegs {

AudioChannels& AudioChannels::shared() {
    // Never destroyed: sequences held in static storage may still leave their channel at exit.
    static AudioChannels* const channels = new AudioChannels;
    return *channels;
}

AudioObject* AudioChannels::objectOn(std::string_view channel) const {
    const auto entry = entries_.find(channel);
    return entry == entries_.end() ? nullptr : entry->second.get();
}

// Replaces any earlier holder without telling it; stopping that object is left to the caller.
void AudioChannels::assign(const std::string& channel, AudioObject& object) {
    entries_[channel] = runtime::WeakRef<AudioObject>(&object);
}

void AudioChannels::clear(std::string_view channel) {
    if (const auto entry = entries_.find(channel); entry != entries_.end()) entries_.erase(entry);
}

// If A was replaced by B on a channel, a late release by A finds B there and leaves the entry
// alone.
void AudioChannels::release(std::string_view channel, const AudioObject& object) {
    if (objectOn(channel) == &object) clear(channel);
}

runtime::SoundSystem& AudioChannels::soundSystem() const {
    return runtime::Runtime::current().sound();
}

} // namespace zobolegs
