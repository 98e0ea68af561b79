#pragma once

#include "runtime/core/Lifetime.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace runtime {
class SoundSystem;
}

namespace zobolegs {

class AudioObject;

// The one map of sound channels shared by every sound sequence: channel name → the object that last
// took the channel. A channel is only a name; an object that starts on it stops the one named there.
//
// Entries are weak and an unloaded object gives its entry up, so the map never names an object that is
// gone or finished: such an object is never stopped (or otherwise called) through the map again.
class AudioChannels {
public:
    static AudioChannels& shared();

    AudioChannels(const AudioChannels&) = delete;
    AudioChannels& operator=(const AudioChannels&) = delete;

    // The object named on the channel, or nullptr.
    AudioObject* objectOn(std::string_view channel) const;
    void assign(const std::string& channel, AudioObject& object);
    // Empties the entry, whatever object it names.
    void clear(std::string_view channel);
    // Empties the entry only when it names `object`.
    void release(std::string_view channel, const AudioObject& object);

    // The sound system the sequences play on: the current run's. Raises runtime::Error without a run.
    runtime::SoundSystem& soundSystem() const;

private:
    AudioChannels() = default;

    std::map<std::string, runtime::WeakRef<AudioObject>, std::less<>> entries_;
};

} // namespace zobolegs
