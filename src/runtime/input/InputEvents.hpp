#pragma once

#include "runtime/core/Event.hpp"

#include <cstdint>
#include <string>

namespace runtime {

class DisplayObject;

// A pointer event on a display object. Bubbles, except rollOver and rollOut.
class MouseEvent : public Event {
public:
    static inline const std::string MOUSE_DOWN = "mouseDown";
    static inline const std::string MOUSE_UP = "mouseUp";
    static inline const std::string CLICK = "click";
    static inline const std::string MOUSE_MOVE = "mouseMove";
    static inline const std::string MOUSE_OVER = "mouseOver";
    static inline const std::string MOUSE_OUT = "mouseOut";
    static inline const std::string ROLL_OVER = "rollOver";
    static inline const std::string ROLL_OUT = "rollOut";
    static inline const std::string RELEASE_OUTSIDE = "releaseOutside";
    // A press of the secondary (right) button: where a desktop program opens its context menu.
    static inline const std::string RIGHT_MOUSE_DOWN = "rightMouseDown";

    MouseEvent(std::string type, bool bubbles = true) : Event(std::move(type), bubbles) {}

    // Where the pointer is, on the stage and in the coordinates of the object sent to.
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;
    bool buttonDown = false;
    // over/out/rollOver/rollOut: the object the pointer came from or goes to (may be null).
    DisplayObject* relatedObject = nullptr;
};

// A key on the stage (sent on the focused object when there is one; it bubbles to the stage).
class KeyboardEvent : public Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    KeyboardEvent(std::string type, std::uint32_t key, std::uint32_t character = 0)
        : Event(std::move(type), true), keyCode(key), charCode(character) {}

    std::uint32_t keyCode = 0;
    // The Unicode code point typed, 0 for keys without one.
    std::uint32_t charCode = 0;
    bool shiftKey = false, ctrlKey = false, altKey = false;
};

} // namespace runtime
