#include "runtime/backend/sdl/SdlSoundChannel.hpp"

#include "runtime/backend/sdl/SdlSoundSystem.hpp"

#include <algorithm>
#include <cmath>

namespace runtime {

SdlSoundChannel::SdlSoundChannel(SdlSoundSystem& system, PlaybackRequest request,
                                 std::shared_ptr<const SdlSoundPcm> pcm)
    : SoundChannel(system, std::move(request)), system_(&system), pcm_(std::move(pcm)) {}

SdlSoundChannel::~SdlSoundChannel() {
    stopOutput();
}

void SdlSoundChannel::startOutput(double fromMs) {
    SdlSoundSystem* system = system_.get();
    if (pcm_ && system) {
        // A ring was made to start where this playback starts.
        const std::size_t firstFrame =
            pcm_->ring ? pcm_->startFrame : SdlSoundPcm::frameAt(fromMs, pcm_->rate);
        if (fromMs < lengthMs() && firstFrame < pcm_->lengthFrames) {
            voice_ = system->startOnMixer(*this, pcm_, firstFrame, effectiveVolume());
            return;
        }
    }
    endByClock(fromMs);
}

void SdlSoundChannel::stopOutput() {
    if (voice_ >= 0)
        if (SdlSoundSystem* system = system_.get()) system->haltOnMixer(voice_);
    voice_ = -1;
    pcm_.reset(); // a playback never starts again: its sound need not stay decoded
}

void SdlSoundChannel::pauseOutput() {
    if (voice_ >= 0)
        if (SdlSoundSystem* system = system_.get()) system->pauseOnMixer(voice_);
}

void SdlSoundChannel::resumeOutput(double fromMs) {
    SdlSoundSystem* system = system_.get();
    if (voice_ >= 0 && system)
        system->resumeOnMixer(voice_);
    else
        endByClock(fromMs); // no samples, or the mixer ended it just as it was paused
}

void SdlSoundChannel::applyVolume(double effectiveVolume) {
    if (voice_ >= 0)
        if (SdlSoundSystem* system = system_.get()) system->mixer().setVolume(voice_, effectiveVolume);
}

void SdlSoundChannel::mixerFinished() {
    voice_ = -1;
    // Held while the end is told: a loop started again from its completion shares this decoding
    // instead of decoding the file anew.
    const auto decoded = std::move(pcm_);
    reachedEnd();
}

} // namespace runtime
