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
        connection->addEventListener(GAMEPAD_KEY_PRESSED, this, &GamepadInputController::onKeyPressed);
        connection->addEventListener(GAMEPAD_KEY_RELEASED, this, &GamepadInputController::onKeyReleased);
    }
}

void GamepadInputController::disable() {
    if (!enabled()) return;
    InputController::disable();
    if (auto* connection = connection_.get()) {
        connection->removeEventListener(GAMEPAD_KEY_PRESSED, this, &GamepadInputController::onKeyPressed);
        connection->removeEventListener(GAMEPAD_KEY_RELEASED, this, &GamepadInputController::onKeyReleased);
    }
    if (held_) stopTicking();
}

void GamepadInputController::release() {
    disable();
    stopTicking();
    held_ = false;
}

void GamepadInputController::onKeyPressed(runtime::Event& event) {
    const auto* input = event.as<InputEvent>();
    if (!input || input->inputCode != inputCode()) return;
    _pressed();
    held_ = true;
    if (auto* subject = visualObject())
        subject->addEventListener(runtime::DisplayEvent::ENTER_FRAME, this, &GamepadInputController::onTick);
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
        subject->removeEventListener(runtime::DisplayEvent::ENTER_FRAME, this,
                                     &GamepadInputController::onTick);
}

} // namespace zobolegs
