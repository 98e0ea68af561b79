/*
 * Moves the sand clip forward on a repeating tick and reports when its last frame is reached. The
 * ready step works out the frames per tick, startTimer() sets up the tick and update() does the
 * stepping until it stops the timer itself. The position is held as a number of its own, so time
 * runs even without a sand clip.
 */
#include "reusables/ZoboLegs/FloatingTools/Hourglass.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"

#include <cmath>

namespace zobolegs {

namespace {

std::optional<runtime::Point> hourglassCorner(const std::string& alignment) {
    using F = FloatingToolInitializer;
    if (alignment == F::LEFT_TOP_ALIGN) return Defaults::HOURGLASS_LEFT_TOP_POSITION;
    if (alignment == F::RIGHT_TOP_ALIGN) return Defaults::HOURGLASS_RIGHT_TOP_POSITION;
    if (alignment == F::RIGHT_BOTTOM_ALIGN) return Defaults::HOURGLASS_RIGHT_BOTTOM_POSITION;
    if (alignment == F::LEFT_BOTTOM_ALIGN) return Defaults::HOURGLASS_LEFT_BOTTOM_POSITION;
    return std::nullopt;
}

} // namespace

Hourglass::Hourglass(ConstructionKey key, std::shared_ptr<TimeLimitInitializer> settings)
    : FloatingTool(key, std::move(settings), "Hourglass") {}

// Looked up anew on each call; null when the clip or the child is missing or the child is not a
// movie clip.
std::shared_ptr<runtime::MovieClip> Hourglass::hourglassClip() const {
    const auto clip = content();
    auto* child = clip ? clip->getChildByName("hourglass") : nullptr;
    return child ? std::dynamic_pointer_cast<runtime::MovieClip>(child->shared()) : nullptr;
}

void Hourglass::graphicsLoaded(runtime::Event& event) {
    _currentFrame = 1;
    const auto sand = hourglassClip();
    _framesCount = sand ? sand->totalFrames() : 1;
    const double duration = static_cast<const TimeLimitInitializer&>(*floatingToolInitializer()).duration();
    // Frames per one-second tick: 60 frames over 30 seconds give 60000 / 30000 = 2.
    _framesAdvance = _framesCount * 1000.0 / (duration * 1000.0);
    // The base step calls the constructed handler, so the frame count and the advance must be
    // ready before it.
    FloatingTool::graphicsLoaded(event);
    if (const auto clip = content())
        if (const auto corner = hourglassCorner(floatingToolInitializer()->alignment()))
            clip->setPosition(corner->x, corner->y);
}

void Hourglass::startTimer() {
    // A second start while running is ignored, which keeps a single tick alive.
    if (tick_ != 0 || unloaded()) return;
    tick_ = callEvery(UPDATE_INTERVAL, [this] { update(); });
}

void Hourglass::stopTimer() {
    if (tick_ == 0) return;
    scope().cancel(tick_);
    tick_ = 0;
}

void Hourglass::resetTime() {
    _currentFrame = 1;
    if (const auto sand = hourglassClip()) sand->gotoAndStop(1);
}

void Hourglass::update() {
    _currentFrame += _framesAdvance;
    // Rounds to the nearest frame. With 10 frames over 20 seconds the advance is 0.5: the first
    // tick gives 1.5, shown as frame 2, and the 17th gives 9.5, which rounds to 10 and ends the
    // time.
    const int frame = static_cast<int>(std::floor(_currentFrame + 0.5));
    const auto sand = hourglassClip();
    if (frame < _framesCount) {
        if (sand) sand->gotoAndStop(frame);
        return;
    }
    if (sand) sand->gotoAndStop(_framesCount);
    // The timer is stopped and the flag set before the event goes out, so a listener already finds
    // the time expired and can start the timer again.
    stopTimer();
    _timeExpired = true;
    dispatchEvent(ModuleEvent::TIME_EXPIRED);
}

void Hourglass::unloading() {
    // Cancelled first, so that update() does not run on an overlay being unloaded.
    stopTimer();
    FloatingTool::unloading();
}

} // namespace zobolegs
