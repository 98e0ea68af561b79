/*
 * Takes one playback from ready through playing and paused to stopped or completed. The position
 * is worked out from the scheduler's clock, not asked of the output, so begin and resume note both
 * the clock time and the sound position they start from. The system is held weakly and may go
 * first; the volume then counts without a master volume.
 */
#include "runtime/media/SoundChannel.hpp"

#include "runtime/media/SoundSystem.hpp"

#include <algorithm>

namespace runtime {

SoundChannel::SoundChannel(SoundSystem& system, PlaybackRequest request)
    : system_(&system), scheduler_(system.scheduler()), request_(std::move(request)),
      volume_(request_.volume) {}

SoundChannel::~SoundChannel() {
    cancelClockEnd();
}

double SoundChannel::positionMs() const {
    switch (state_) {
    case State::Ready:
        return request_.startMs;
    case State::Playing:
        // Resumed at 3000 ms when the clock read 10000, a playback is at 3500 when it reads 10500.
        return std::min(request_.lengthMs, runFromMs_ + (scheduler_.nowMs() - startedAtMs_));
    case State::Completed:
        return request_.lengthMs;
    case State::Paused:
    case State::Stopped:
        break;
    }
    return heldMs_;
}

double SoundChannel::effectiveVolume() const {
    const SoundSystem* system = system_.get();
    return volume_ * (system ? system->masterVolume() : 1.0);
}

void SoundChannel::setVolume(double volume) {
    volume_ = clampVolume(volume);
    if (!playing() && !paused()) return; // kept for the record; nothing is heard any more
    if (SoundSystem* system = system_.get()) system->volumeSet(*this);
    applyVolume(effectiveVolume());
}

void SoundChannel::begin() {
    state_ = State::Playing;
    runFromMs_ = request_.startMs;
    startedAtMs_ = scheduler_.nowMs();
    startOutput(runFromMs_);
}

void SoundChannel::stop() {
    if (!playing() && !paused()) return;
    // Read before the state changes, since positionMs depends on the state.
    heldMs_ = positionMs();
    state_ = State::Stopped;
    cancelClockEnd();
    stopOutput();
    if (SoundSystem* system = system_.get()) system->ended(*this, false);
}

void SoundChannel::pause() {
    if (!playing()) return;
    heldMs_ = positionMs();
    state_ = State::Paused;
    cancelClockEnd();
    pauseOutput();
}

void SoundChannel::resume() {
    if (!paused()) return;
    state_ = State::Playing;
    runFromMs_ = heldMs_;
    startedAtMs_ = scheduler_.nowMs();
    resumeOutput(runFromMs_);
}

void SoundChannel::reachedEnd() {
    if (!playing()) return;
    // Set before anyone is told, so a second end report, or a listener calling stop, does nothing.
    state_ = State::Completed;
    cancelClockEnd();
    if (SoundSystem* system = system_.get()) system->ended(*this, true);
    dispatchEvent(SoundEvents::SOUND_COMPLETE);
}

void SoundChannel::endByClock(double fromMs) {
    cancelClockEnd();
    clockEnd_ = scheduler_.callAfter(request_.lengthMs - fromMs, [this] {
        // This call has already fired, so its id is cleared and reachedEnd does not try to cancel
        // it.
        clockEnd_ = 0;
        reachedEnd();
    });
}

void SoundChannel::cancelClockEnd() {
    if (clockEnd_ == 0) return;
    scheduler_.cancel(clockEnd_);
    clockEnd_ = 0;
}

} // namespace runtime
