/*
 * Translates the joystick connection's key events for one button code into the press, hold,
 * release and click calls of InputController. enable() and disable() add and remove the connection
 * listeners, while the subject's frame event drives the holding calls between a press and its
 * release. Both the connection and the subject may be missing, and each use checks for that.
 */
#include "reusables/ZoboLegs/Input/GamepadInputController.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "runtime/display/DisplayEvents.hpp"

namespace zobolegs {

GamepadInputController::GamepadInputController(runtime::DisplayObject* subject, int gamepadCode,
                                               runtime::EventDispatcher* joystickConnection)
    : InputController(gamepadCode), connection_(joystickConnection) {
    inputDevice_ = "gamepad";
    if (subject) setVisualObject(*subject);
}

GamepadInputController::~GamepadInputController() {
    release();
}

void GamepadInputController::enable() {
    if (enabled()) return;
    InputController::enable();
    if (auto* connection = connection_.get()) {
        listen(*connection, GAMEPAD_KEY_PRESSED, &GamepadInputController::onKeyPressed);
        listen(*connection, GAMEPAD_KEY_RELEASED, &GamepadInputController::onKeyReleased);
    }
}

void GamepadInputController::disable() {
    if (!enabled()) return;
    InputController::disable();
    if (auto* connection = connection_.get()) {
        unlisten(*connection, GAMEPAD_KEY_PRESSED, &GamepadInputController::onKeyPressed);
        unlisten(*connection, GAMEPAD_KEY_RELEASED, &GamepadInputController::onKeyReleased);
    }
    // The frame listener sits on the subject, not on the connection, so it has to be removed
    // separately.
    if (held_) stopTicking();
}

void GamepadInputController::release() {
    // Must precede the base release, because stopTicking() still needs the visual object to
    // unlisten from it.
    disable();
    InputController::release();
    held_ = false;
}

void GamepadInputController::onKeyPressed(runtime::Event& event) {
    const auto* input = event.as<InputEvent>();
    // The connection reports all buttons, so each controller drops the codes that are not its own.
    if (!input || input->inputCode != inputCode()) return;
    _pressed();
    held_ = true;
    // Without a subject there is no frame event to follow: the press is sent, but no HOLDING_DOWN.
    if (auto* subject = visualObject())
        listen(*subject, runtime::DisplayEvent::ENTER_FRAME, &GamepadInputController::onTick);
}

void GamepadInputController::onKeyReleased(runtime::Event& event) {
    const auto* input = event.as<InputEvent>();
    if (!input || input->inputCode != inputCode()) return;
    _released();
    _click();
    if (held_) stopTicking();
    held_ = false;
}

void GamepadInputController::onTick(runtime::Event&) {
    _holdingDown();
}

void GamepadInputController::stopTicking() {
    if (auto* subject = visualObject())
        unlisten(*subject, runtime::DisplayEvent::ENTER_FRAME, &GamepadInputController::onTick);
}

} // namespace zobolegs
