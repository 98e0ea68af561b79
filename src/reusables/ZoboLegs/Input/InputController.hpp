#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/DisplayObject.hpp"

#include <string>

namespace zobolegs {

// Turns the device input that concerns one clip (its subject) into InputEvents. A controller is made
// disabled and without a subject; a disabled controller drops device input silently. Its owner (a visual
// object) sets the subject once, enables and disables it, and calls release() before dropping it. The
// device hooks it installs are recorded in its scope.
class InputController : public runtime::EventDispatcher, public runtime::Owner {
public:
    // The kinds a visual object's settings list.
    static inline const std::string MOUSE_INPUT_CONTROLLER = "MouseInputController";
    static inline const std::string TOUCH_INPUT_CONTROLLER = "TouchInputController";
    static inline const std::string KEYBOARD_INPUT_CONTROLLER = "KeyboardInputController";
    static inline const std::string GAMEPAD_INPUT_CONTROLLER = "GamepadInputController";

    explicit InputController(int inputCode = -1);
    ~InputController() override;

    // "mouse" or "gamepad"; "" for the keyboard and touch kinds.
    const std::string& inputDevice() const { return inputDevice_; }
    int inputCode() const { return inputCode_; }

    // The subject can be set once; a second time raises runtime::Error.
    void setVisualObject(runtime::DisplayObject& subject);
    runtime::DisplayObject* visualObject() const { return subject_.get(); }

    bool enabled() const { return enabled_; }
    virtual void enable();
    virtual void disable();

    // A press is in progress (set from outside for a copy made while the pointer is already down).
    void setIsPressed(bool pressed) { isPressed_ = pressed; }
    bool isPressed() const { return isPressed_; }

    // Subscribing to a type also hooks the device input that produces it (once per type); unsubscribing
    // leaves the device hooks in place (a disabled controller ignores them).

    // Takes every device hook away (the owner calls it before dropping the controller; also on destruction).
    virtual void release() { scope().releaseAll(); }

protected:
    // Each sends an InputEvent of its type while the controller is enabled, else does nothing.
    void _click();
    void _pressed();
    void _holdingDown();
    void _released();
    void _releasedOutside();
    void _selected();
    void _deselected();
    void _moved();

    // Hooks what produces `type`; called before each subscription.
    virtual void hookDeviceFor(const std::string&) {}
    void listenerAdding(const std::string& type) override { hookDeviceFor(type); }
    // The subject has just been set.
    virtual void subjectSet() {}

    std::string inputDevice_;

private:
    void emit(const std::string& type);

    int inputCode_;
    runtime::WeakRef<runtime::DisplayObject> subject_;
    bool enabled_ = false;
    bool isPressed_ = false;
};

// The keyboard and touch kinds keep their code and flags and hook no device: they never send events.
class KeyboardInputController : public InputController {
public:
    using InputController::InputController;
};

class TouchInputController : public InputController {
public:
    using InputController::InputController;
};

} // namespace zobolegs
