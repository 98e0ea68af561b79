#pragma once

#include "runtime/media/SoundChannel.hpp"

namespace runtime {

// A playback that is only timed: its end falls due on the clock.
class HeadlessSoundChannel final : public SoundChannel {
public:
    HeadlessSoundChannel(SoundSystem& system, PlaybackRequest request)
        : SoundChannel(system, std::move(request)) {}

protected:
    void startOutput(double fromMs) override { endByClock(fromMs); }
    void stopOutput() override {}
    void pauseOutput() override {}
    void resumeOutput(double fromMs) override { endByClock(fromMs); }
    void applyVolume(double) override {}
};

} // namespace runtime
