#pragma once

#include "runtime/backend/sdl/SdlSoundCache.hpp"
#include "runtime/media/SoundChannel.hpp"

#include <memory>

namespace runtime {

class SdlSoundSystem;

// A playback on a voice of the mixer, from any sample frame. Without samples (an empty or unreadable
// file) the playback is only timed by the clock.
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
    WeakRef<SdlSoundSystem> system_;
    std::shared_ptr<const SdlSoundPcm> pcm_;
    int voice_ = -1;
};

} // namespace runtime
