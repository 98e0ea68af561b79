#pragma once

#include "runtime/backend/sdl/SdlSoundCache.hpp"
#include "runtime/media/SoundSystem.hpp"

#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace runtime {

class SdlSoundChannel;

// Sound through SDL_mixer: every playback gets a mixer channel of its own, so any number play at once.
// Files are decoded by libmpg123 straight to the device's format (sample-exact, as the headless lengths)
// on their first playing. The mixer reports ends on its audio thread; they are queued and delivered on
// the scheduler's thread, by a 10 ms task that runs while anything plays on the mixer.
class SdlSoundSystem final : public SoundSystem {
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    // Opens the audio device. Where none opens (no sound card, no driver), says so once through debugLog
    // and returns a HeadlessSoundSystem instead: nothing is heard, but every playback still ends on time.
    // One SdlSoundSystem at a time: the mixer is one per process.
    static std::unique_ptr<SoundSystem> open(Scheduler& scheduler, std::string baseFolder);

    SdlSoundSystem(OpenKey, Scheduler& scheduler, std::string baseFolder, long rate, int channels);
    ~SdlSoundSystem() override;

    // Delivers the ends the audio thread has reported. An event loop may call it whenever it likes.
    void pump();
    // Mixer channels allocated so far (they grow with the number of sounds playing at once).
    int mixerChannels() const { return static_cast<int>(slots_.size()); }

protected:
    std::shared_ptr<SoundChannel> createChannel(const Sound& sound, PlaybackRequest request) override;

private:
    friend class SdlSoundChannel;
    // The mixer channel now playing `chunk` for `channel`, or -1 when the mixer refused.
    int startOnMixer(SdlSoundChannel& channel, Mix_Chunk& chunk, double volume);
    void haltOnMixer(int mixerChannel);
    int freeSlot();

    struct Slot {
        std::weak_ptr<EventDispatcher> owner; // empty once the playback was halted
        bool busy = false;                    // until the mixer's end notice for it has been delivered
    };
    SdlSoundCache cache_;
    std::vector<Slot> slots_;
    TaskId pumpTask_ = 0;
};

} // namespace runtime
