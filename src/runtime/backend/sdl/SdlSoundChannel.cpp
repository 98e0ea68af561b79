#include "runtime/backend/sdl/SdlSoundChannel.hpp"

#include "runtime/backend/sdl/SdlSoundSystem.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace runtime {

void SdlSoundChannel::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk); // a quick-loaded chunk: the samples stay with pcm_
}

SdlSoundChannel::SdlSoundChannel(SdlSoundSystem& system, PlaybackRequest request,
                                 std::shared_ptr<const SdlSoundPcm> pcm)
    : SoundChannel(system, std::move(request)), system_(&system), pcm_(std::move(pcm)) {}

SdlSoundChannel::~SdlSoundChannel() {
    stopOutput();
}

void SdlSoundChannel::startOutput(double fromMs) {
    SdlSoundSystem* system = system_.get();
    if (pcm_ && system) {
        const std::size_t frame = pcm_->frameBytes();
        const auto firstFrame =
            static_cast<std::size_t>(std::floor(fromMs * static_cast<double>(pcm_->rate) / 1000.0));
        const std::size_t offset = std::min(pcm_->bytes(), firstFrame * frame);
        if (offset < pcm_->bytes()) {
            // The mixer only reads the samples; its interface is not const-correct.
            auto* start = const_cast<Uint8*>(reinterpret_cast<const Uint8*>(pcm_->samples.data())) + offset;
            chunk_.reset(Mix_QuickLoad_RAW(start, static_cast<Uint32>(pcm_->bytes() - offset)));
            if (chunk_) mixerChannel_ = system->startOnMixer(*this, *chunk_, effectiveVolume());
            if (mixerChannel_ >= 0) return;
            chunk_.reset();
        }
    }
    endByClock(fromMs);
}

void SdlSoundChannel::releaseMixer() {
    mixerChannel_ = -1;
    chunk_.reset();
}

void SdlSoundChannel::stopOutput() {
    if (mixerChannel_ >= 0)
        if (SdlSoundSystem* system = system_.get()) system->haltOnMixer(mixerChannel_);
    releaseMixer();
}

void SdlSoundChannel::pauseOutput() {
    if (mixerChannel_ >= 0) Mix_Pause(mixerChannel_);
}

void SdlSoundChannel::resumeOutput(double fromMs) {
    if (mixerChannel_ >= 0)
        Mix_Resume(mixerChannel_);
    else
        endByClock(fromMs); // the mixer ended it just as it was paused
}

void SdlSoundChannel::applyVolume(double effectiveVolume) {
    if (mixerChannel_ >= 0)
        Mix_Volume(mixerChannel_, static_cast<int>(std::lround(effectiveVolume * MIX_MAX_VOLUME)));
}

void SdlSoundChannel::mixerFinished() {
    releaseMixer();
    reachedEnd();
}

} // namespace runtime
