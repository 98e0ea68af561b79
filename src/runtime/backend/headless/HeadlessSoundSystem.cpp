/*
 * Gives the sound system channels that keep time on the scheduler and output nothing.
 */
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"

#include "runtime/backend/headless/HeadlessSoundChannel.hpp"

namespace runtime {

HeadlessSoundSystem::HeadlessSoundSystem(Scheduler& scheduler, std::string baseFolder)
    : SoundSystem(scheduler, std::move(baseFolder)) {}

HeadlessSoundSystem::~HeadlessSoundSystem() {
    // Runs while this object is still whole; in the base destructor its overrides no longer apply.
    shutDown();
}

std::shared_ptr<SoundChannel> HeadlessSoundSystem::createChannel(const Sound&, PlaybackRequest request) {
    return std::make_shared<HeadlessSoundChannel>(*this, std::move(request));
}

} // namespace runtime
