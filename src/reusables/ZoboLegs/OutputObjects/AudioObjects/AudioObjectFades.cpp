#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/media/SoundChannel.hpp"

namespace zobolegs {

void AudioObject::setVolume(double value) {
    if (!(value >= 0 && value <= 1))
        throw runtime::Error("Error in AudioObject.volume set - value out of range (0.0->1.0).");
    dispatchEvent(AudioObjectEvents::VOLUME_CHANGED);
    volume_ = value;
    if (playback_) playback_->setVolume(value);
}

void AudioObject::fadeOut(int intervalMs, double lowValue) {
    if (unloaded() || !isPlaying_ || !(lowValue < volume_)) return;
    volumeBeforeFadeOut_ = volume_;
    fade(fadeOut_, intervalMs, lowValue, true);
}

void AudioObject::fadeIn(int intervalMs, std::optional<double> highValue) {
    const std::optional<double> target = highValue ? highValue : volumeBeforeFadeOut_;
    if (unloaded() || !isPlaying_ || !target || !(*target > volume_)) return;
    fade(fadeIn_, intervalMs, *target, false);
}

void AudioObject::fade(Fade& fade, int intervalMs, double target, bool down) {
    // Each tick moves by the step and is held at 0 or 1, not at the target (rounding may leave it a hair
    // off).
    const auto next = [down](double volume, double step) {
        if (down) return volume - step > 0 ? volume - step : 0.0;
        return volume + step < 1 ? volume + step : 1.0;
    };
    const double distance = down ? volume_ - target : target - volume_;
    const int steps = intervalMs / FADE_UPDATE_INTERVAL;
    cancelFade(fade); // the newest fade of a direction is the one that runs
    if (steps <= 0) {
        setVolume(next(volume_, distance));
        return;
    }
    const double step = distance / steps;
    fade.ticksLeft = steps;
    fade.task = callEvery(FADE_UPDATE_INTERVAL, [this, &fade, step, next] {
        if (--fade.ticksLeft <= 0) cancelFade(fade); // a task may cancel itself while it runs
        setVolume(next(volume_, step));
    });
}

void AudioObject::cancelFade(Fade& fade) {
    if (fade.task) scope().cancel(fade.task);
    fade.task = 0;
    fade.ticksLeft = 0;
}

} // namespace zobolegs
