#pragma once

#include "reusables/ZoboLegs/Input/InputController.hpp"

namespace zobolegs {

// Follows one gamepad button through the joystick server connection, whose "gamepadKeyPressed" and
// "gamepadKeyReleased" InputEvents carry the button code in inputCode: PRESSED, then HOLDING_DOWN every
// frame while held, then RELEASED and CLICK. The connection may be absent (no gamepad input then).
class GamepadInputController : public InputController {
public:
    static inline const std::string GAMEPAD_KEY_PRESSED = "gamepadKeyPressed";
    static inline const std::string GAMEPAD_KEY_RELEASED = "gamepadKeyReleased";

    GamepadInputController(runtime::DisplayObject* subject, int gamepadCode,
                           runtime::EventDispatcher* joystickConnection);
    ~GamepadInputController() override;

    void enable() override;
    void disable() override;
    void release() override;

    bool held() const { return held_; }

private:
    void onKeyPressed(runtime::Event& event);
    void onKeyReleased(runtime::Event& event);
    void onTick(runtime::Event&);
    void stopTicking();

    runtime::WeakRef<runtime::EventDispatcher> connection_;
    bool held_ = false;
};

} // namespace zobolegs
