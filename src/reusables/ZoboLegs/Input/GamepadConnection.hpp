#pragma once

namespace runtime {
class EventDispatcher;
}

namespace zobolegs {

// The joystick server connection that new gamepad controllers follow (it sends "gamepadKeyPressed" and
// "gamepadKeyReleased"): the joystick server connection made last; null while there is none.
runtime::EventDispatcher* currentGamepadConnection();

} // namespace zobolegs
