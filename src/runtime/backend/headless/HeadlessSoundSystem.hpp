#pragma once

#include "runtime/media/SoundSystem.hpp"

namespace runtime {

// Sound without a device: files are read for their length, and each playback ends by the clock exactly
// its remaining length after it started (under a virtual clock, to the millisecond).
class HeadlessSoundSystem final : public SoundSystem {
public:
    HeadlessSoundSystem(Scheduler& scheduler, std::string baseFolder);
    ~HeadlessSoundSystem() override;

protected:
    std::shared_ptr<SoundChannel> createChannel(const Sound& sound, PlaybackRequest request) override;
};

} // namespace runtime
