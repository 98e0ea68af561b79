#pragma once

#include "runtime/backend/sdl/SdlSoundCache.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace runtime {

// Voices mixed into one output of `rate` and `channels` (signed 16-bit): each plays decoded samples (a
// whole sound, or a ring it tells how far it has read) from any sample frame, resampled from its own rate
// (linearly) and spread or folded to the output's channels. Starts, stops, pauses and volume changes are
// ramped over kRampMs, so none clicks; the sum is clipped to 16 bits once. A voice whose samples are not
// decoded as far as a buffer needs waits a buffer in silence and goes on from where it was. It neither locks
// nor allocates while mixing (once `sum_` is sized for the device's buffer). Not locked: AudioMixer calls it
// under the audio device's lock.
class VoiceMix {
public:
    static constexpr double kRampMs = 5;

    VoiceMix(int rate, int channels);

    // The voice now playing `pcm` from `firstFrame` (of its own rate); the voices grow as needed.
    int play(std::shared_ptr<const SdlSoundPcm> pcm, std::size_t firstFrame, double volume);
    // Fades out and ends; a voice already silent ends at once.
    void halt(int voice);
    void pause(int voice);
    void resume(int voice);
    void setVolume(int voice, double volume);
    // The voices that ended since the last call, each free again; their sounds move into `released`.
    std::vector<int> takeFinished(std::vector<std::shared_ptr<const SdlSoundPcm>>& released);
    // Whether any voice sounds or is fading: when none does, the output would be silence.
    bool audible() const;
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    void mix(std::int16_t* out, std::size_t frames);

private:
    struct Voice {
        // Kept until its end is taken, so that it is freed off the audio thread.
        std::shared_ptr<const SdlSoundPcm> pcm;
        std::size_t firstFrame = 0; // of the sound, where this playing started
        std::uint64_t mixed = 0;    // output frames mixed since
        float volume = 1;           // what the gain ramps to
        float gain = 0;             // now
        bool playing = false;
        bool paused = false;
        bool halting = false;
        bool ended = false; // played out or halted, its end not yet taken
    };
    Voice* voice(int index);
    void mixVoice(Voice& v, std::size_t frames);
    // The sound's frame a voice reads after `mixed` output frames.
    std::size_t sourceFrameAt(const Voice& v, std::uint64_t mixed) const;

    int rate_;
    int channels_;
    float rampStep_; // gain change per output frame
    std::vector<Voice> voices_;
    std::vector<float> sum_;
};

} // namespace runtime
