/*
 * Common base that turns a device's raw actions into InputEvents sent from the controller itself.
 * Derived classes call the underscored methods, which do nothing while the controller is disabled
 * and otherwise pass through emit().
 */
#include "reusables/ZoboLegs/Input/InputController.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "runtime/core/Error.hpp"

namespace zobolegs {

InputController::InputController(int inputCode) : inputCode_(inputCode) {}

InputController::~InputController() = default;

// Accepts one subject and throws if one is already set. subjectSet() runs after the reference is
// stored, so it can already use the subject.
void InputController::setVisualObject(runtime::DisplayObject& subject) {
    if (subject_)
        throw runtime::Error(
            "Visual object already set. You can only set it once, after it was added to stage");
    subject_ = runtime::WeakRef<runtime::DisplayObject>(&subject);
    subjectSet();
}

void InputController::enable() {
    enabled_ = true;
}

void InputController::disable() {
    enabled_ = false;
}

void InputController::emit(const std::string& type) {
    InputEvent event(type);
    // A controller without a subject still sends its events, leaving inputSubject at its default.
    if (auto* subject = subject_.get()) event.inputSubject = subject->name();
    event.inputCode = inputCode_;
    // A weak reference, so a copy of the event does not keep the controller alive.
    event.inputController = runtime::WeakRef<InputController>(this);
    dispatchEvent(event);
}

void InputController::_click() {
    if (enabled_) emit(InputEvent::CLICK);
}

void InputController::_pressed() {
    if (!enabled_) return;
    // Updated before the event, so handlers that query the controller see the new state.
    isPressed_ = true;
    emit(InputEvent::PRESSED);
}

void InputController::_holdingDown() {
    if (enabled_) emit(InputEvent::HOLDING_DOWN);
}

void InputController::_released() {
    if (!enabled_) return;
    isPressed_ = false;
    emit(InputEvent::RELEASED);
}

// Ends the press just as _released() does, but reports it under its own event type.
void InputController::_releasedOutside() {
    if (!enabled_) return;
    isPressed_ = false;
    emit(InputEvent::RELEASED_OUTSIDE);
}

void InputController::_selected() {
    if (enabled_) emit(InputEvent::SELECT);
}

void InputController::_deselected() {
    if (enabled_) emit(InputEvent::DESELECT);
}

void InputController::_moved() {
    if (enabled_) emit(InputEvent::MOVE);
}

} // namespace zobolegs
