#pragma once

#include "runtime/backend/sdl/AudioMixer.hpp"
#include "runtime/backend/sdl/SdlSoundCache.hpp"
#include "runtime/media/SoundSystem.hpp"

#include <memory>
#include <string>
#include <vector>

namespace runtime {

class SdlSoundChannel;

// Sound on SDL's audio device: every playback gets a voice of the mixer of its own, so any number play
// at once. Files are decoded by libmpg123 at their own rate and channel count, on the decoder's thread,
// when a playback asks for them, and kept while a playback holds them; a long one is kept only a few
// seconds ahead of where it plays (see SdlSoundCache). Ends happen on the audio thread; they
// are taken and delivered on the scheduler's thread by a task that runs when the soonest playback is due
// to end by the clock, so that sound wakes the loop only about its ends.
class SdlSoundSystem final : public SoundSystem {
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    // Frames the device is given at a time, about 46 ms. The audio thread wakes once a buffer while
    // anything plays (the music plays under most screens), and those wake-ups, not the mixing, are
    // most of what sound costs a waiting screen. A sound starts being heard up to one buffer later
    // (a tap's sound, the sentence Zobo's lips follow), still well within what a child notices.
    static constexpr int kBufferFrames = 2048;

    // Opens the audio device. Where none opens (no sound card, no driver), says so once through debugLog
    // and returns a HeadlessSoundSystem instead: nothing is heard, but every playback still ends on time.
    static std::unique_ptr<SoundSystem> open(Scheduler& scheduler, std::string baseFolder);

    SdlSoundSystem(OpenKey, Scheduler& scheduler, std::string baseFolder, std::unique_ptr<AudioMixer> mixer);
    ~SdlSoundSystem() override;

    // Delivers the ends the audio thread has reported. An event loop may call it whenever it likes.
    void pump();
    // The mixer's voices so far (they grow with the number of sounds playing at once).
    int mixerChannels() const { return mixer_->voiceCount(); }
    // Files decoded now, and whether the device is paused (for tests).
    std::size_t soundsDecoded() const { return cache_.held(); }
    bool devicePaused() const { return mixer_->devicePaused(); }

protected:
    std::shared_ptr<SoundChannel> createChannel(const Sound& sound, PlaybackRequest request) override;

private:
    friend class SdlSoundChannel;
    // The mixer's voice now playing `pcm` from `firstFrame` for `channel`.
    int startOnMixer(SdlSoundChannel& channel, std::shared_ptr<const SdlSoundPcm> pcm, std::size_t firstFrame,
                     double volume);
    void haltOnMixer(int voice);
    void pauseOnMixer(int voice);
    void resumeOnMixer(int voice);
    void schedulePump();
    AudioMixer& mixer() { return *mixer_; }

    SdlSoundCache cache_;
    std::unique_ptr<AudioMixer> mixer_; // after the cache: closed first, so no voice reads a sound freed
    // The playback of each voice; empty once it was halted. A voice stays taken until its end is delivered.
    struct VoiceOwner {
        std::weak_ptr<EventDispatcher> channel;
        bool taken = false;
    };
    std::vector<VoiceOwner> owners_;
    int playing_ = 0;
    TaskId pumpTask_ = 0;
};

} // namespace runtime
