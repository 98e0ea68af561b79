/*
 * Exposes the current joystick connection as a plain event dispatcher, hiding its concrete class
 * from callers.
 */
#include "reusables/ZoboLegs/Input/GamepadConnection.hpp"

#include "reusables/ZoboLegs/Input/JoystickServerConnection.hpp"

namespace zobolegs {

runtime::EventDispatcher* currentGamepadConnection() {
    return JoystickServerConnection::current();
}

} // namespace zobolegs
