#pragma once

#include "runtime/backend/sdl/SdlSoundCache.hpp"
#include "runtime/media/SoundChannel.hpp"

#include <memory>

struct Mix_Chunk;

namespace runtime {

class SdlSoundSystem;

// A playback on a mixer channel. Playing from a position hands the mixer a view of the decoded samples
// that starts at that sample frame. Without samples (an empty or unreadable file) or when the mixer
// refuses, the playback is only timed by the clock.
class SdlSoundChannel final : public SoundChannel {
public:
    SdlSoundChannel(SdlSoundSystem& system, PlaybackRequest request, std::shared_ptr<const SdlSoundPcm> pcm);
    ~SdlSoundChannel() override;

    // The mixer has played the last sample (delivered by SdlSoundSystem::pump).
    void mixerFinished();

protected:
    void startOutput(double fromMs) override;
    void stopOutput() override;
    void pauseOutput() override;
    void resumeOutput(double fromMs) override;
    void applyVolume(double effectiveVolume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    void releaseMixer();

    WeakRef<SdlSoundSystem> system_;
    std::shared_ptr<const SdlSoundPcm> pcm_;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk_; // a view into pcm_, owned by no one else
    int mixerChannel_ = -1;
};

} // namespace runtime
