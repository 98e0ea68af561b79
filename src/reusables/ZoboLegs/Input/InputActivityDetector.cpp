/*
 * Measures idle time with two timers: a single-run one that marks the limit and an endless one
 * that polls the pointer. Pointer changes, key releases and gamepad presses all restart the first
 * timer and send INPUT_DETECTED. Whether that timer is running is also the detector's started
 * state, so start(), stop() and the handlers test it instead of a separate flag.
 */
#include "reusables/ZoboLegs/Input/InputActivityDetector.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Input/GamepadConnection.hpp"
#include "reusables/ZoboLegs/Input/GamepadInputController.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputEvents.hpp"

namespace zobolegs {

InputActivityDetector::InputActivityDetector(double intervalMs, runtime::Stage& stage)
    : inactivityTimer_(
          std::make_shared<runtime::Timer>(runtime::Runtime::current().scheduler(), intervalMs, 1)),
      pollTimer_(std::make_shared<runtime::Timer>(runtime::Runtime::current().scheduler(),
                                                  MOUSE_INACTIVITY_CHECK_INTERVAL, 0)),
      stage_(&stage), stageObject_(&stage) {
    // Both timer listeners stay for the timers' whole life; start() and stop() handle only the
    // keyboard and gamepad ones.
    listen(*inactivityTimer_, runtime::TimerEvent::TIMER_COMPLETE, &InputActivityDetector::onLimitReached);
    listen(*pollTimer_, runtime::TimerEvent::TIMER, &InputActivityDetector::onPoll);
}

InputActivityDetector::~InputActivityDetector() {
    unload();
}

void InputActivityDetector::start() {
    if (!inactivityTimer_ || inactivityTimer_->running()) return;
    inactivityTimer_->reset();
    inactivityTimer_->start();
    pollTimer_->start();
    if (auto* stage = stage_.get())
        listen(*stage, runtime::KeyboardEvent::KEY_UP, &InputActivityDetector::onActivity);
    // The connection is looked up at this moment, so one made later is followed only after a
    // stop() and a new start().
    if (Defaults::USE_GAMEPAD_INPUT)
        if (auto* connection = currentGamepadConnection())
            listen(*connection, GamepadInputController::GAMEPAD_KEY_PRESSED,
                   &InputActivityDetector::onActivity);
}

void InputActivityDetector::stop() {
    if (!inactivityTimer_ || !inactivityTimer_->running()) return;
    inactivityTimer_->stop();
    pollTimer_->stop();
    // Removal by event type needs no pointer to the stage or the connection, either of which may
    // be gone or replaced since start().
    scope().unlistenEverywhere(runtime::KeyboardEvent::KEY_UP, this, &InputActivityDetector::onActivity);
    scope().unlistenEverywhere(GamepadInputController::GAMEPAD_KEY_PRESSED, this,
                               &InputActivityDetector::onActivity);
}

void InputActivityDetector::unload() {
    // Unload may come from a handler of the limit, inside the timer's own dispatch: a timer let go of
    // there lives to the end of the turn (dispatch rule).
    if (!beginUnload(this)) return;
    // Has to run while the timers still exist, since stop() does nothing once they are released.
    stop();
    inactivityTimer_.reset();
    pollTimer_.reset();
}

void InputActivityDetector::restartCount() {
    inactivityTimer_->reset();
    inactivityTimer_->start();
}

void InputActivityDetector::onLimitReached(runtime::Event&) {
    // Restarting before the event lets a handler call stop() or unload() with lasting effect; a
    // restart afterwards would undo the stop.
    restartCount();
    dispatchEvent(INACTIVITY_LIMIT_REACHED);
}

void InputActivityDetector::onPoll(runtime::Event&) {
    // The weak reference guards the raw stageObject_, which is read just below.
    if (!started() || !stage_) return;
    const runtime::Point pointer{stageObject_->mouseX(), stageObject_->mouseY()};
    if (pointer.x == previousPointer_.x && pointer.y == previousPointer_.y) return;
    // With a limit of 5000 ms, a move at 3200 ms is seen by the poll at 4000 ms, so the next limit
    // falls at 9000 ms.
    restartCount();
    previousPointer_ = pointer;
    dispatchEvent(INPUT_DETECTED);
}

void InputActivityDetector::onActivity(runtime::Event&) {
    if (!started()) return;
    restartCount();
    dispatchEvent(INPUT_DETECTED);
}

} // namespace zobolegs
