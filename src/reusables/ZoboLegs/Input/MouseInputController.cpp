#include "reusables/ZoboLegs/Input/MouseInputController.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputEvents.hpp"

namespace zobolegs {

using runtime::DisplayEvent;
using runtime::MouseEvent;

MouseInputController::MouseInputController(int inputCode) : InputController(inputCode) {
    inputDevice_ = "mouse";
}

MouseInputController::~MouseInputController() {
    release();
}

void MouseInputController::release() {
    InputController::release();
    hookedTypes_.clear();
}

void MouseInputController::hookDeviceFor(const std::string& type) {
    if (!InputEvent::hasEvent(type) || !hookedTypes_.insert(type).second) return;
    if (visualObject()) install(type);
}

void MouseInputController::subjectSet() {
    for (const auto& type : hookedTypes_)
        install(type);
}

void MouseInputController::install(const std::string& type) {
    runtime::DisplayObject& subject = *visualObject();
    if (type == InputEvent::PRESSED) {
        listen(subject, MouseEvent::MOUSE_DOWN, &MouseInputController::onDown);
    } else if (type == InputEvent::RELEASED) {
        listen(subject, MouseEvent::MOUSE_UP, &MouseInputController::onUp);
    } else if (type == InputEvent::RELEASED_OUTSIDE) {
        if (!runtime::Runtime::exists()) return;
        listen(runtime::Runtime::current().stage(), MouseEvent::MOUSE_UP, &MouseInputController::onStageUp);
    } else if (type == InputEvent::SELECT) {
        listen(subject, MouseEvent::ROLL_OVER, &MouseInputController::onRollOver);
        if (runtime::Runtime::exists())
            listen(runtime::Runtime::current().stage(), MouseEvent::MOUSE_MOVE,
                   &MouseInputController::rememberPointer);
    } else if (type == InputEvent::DESELECT) {
        listen(subject, MouseEvent::ROLL_OUT, &MouseInputController::onRollOut);
    } else if (type == InputEvent::MOVE) {
        listen(subject, MouseEvent::MOUSE_MOVE, &MouseInputController::onMove);
    } else if (type == InputEvent::CLICK) {
        listen(subject, MouseEvent::CLICK, &MouseInputController::onClick);
    } else if (type == InputEvent::HOLDING_DOWN) {
        listen(subject, MouseEvent::MOUSE_DOWN, &MouseInputController::onHoldStart);
    }
}

void MouseInputController::onDown(runtime::Event&) {
    _pressed();
}

void MouseInputController::onUp(runtime::Event&) {
    _released();
}

bool MouseInputController::isOnSubject(const runtime::Event& event) const {
    const runtime::DisplayObject* subject = visualObject();
    if (!subject) return false;
    if (event.target() == subject) return true;
    // A release over a child of the subject is a release on the subject, not outside it.
    const auto* target = dynamic_cast<const runtime::DisplayObject*>(event.target());
    const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(subject);
    return target && container && container->contains(*target);
}

void MouseInputController::onStageUp(runtime::Event& event) {
    if (isPressed() && !isOnSubject(event)) _releasedOutside();
    // Any release ends the press: a press released on the subject with no RELEASED listener must not be
    // taken for a press at the next release elsewhere.
    setIsPressed(false);
}

void MouseInputController::onRollOver(runtime::Event& event) {
    // A roll-over that a pointer move brings comes before that move's notice, at a new place. One at the
    // place of the last move is the scene changing under a still pointer (the spoken task's tap cover
    // going away): the pointer did not come over the subject.
    const auto* mouse = event.as<MouseEvent>();
    if (lastPointer_ && mouse && lastPointer_->x == mouse->stageX && lastPointer_->y == mouse->stageY) return;
    _selected();
}

void MouseInputController::rememberPointer(runtime::Event& event) {
    if (const auto* mouse = event.as<MouseEvent>())
        lastPointer_ = runtime::Point{mouse->stageX, mouse->stageY};
}

void MouseInputController::onRollOut(runtime::Event&) {
    _deselected();
}

void MouseInputController::onMove(runtime::Event&) {
    _moved();
}

void MouseInputController::onClick(runtime::Event&) {
    _click();
}

void MouseInputController::onHoldStart(runtime::Event&) {
    runtime::DisplayObject* subject = visualObject();
    if (!subject || !runtime::Runtime::exists()) return;
    listen(runtime::Runtime::current().stage(), MouseEvent::MOUSE_UP, &MouseInputController::onHoldEnd);
    listen(*subject, MouseEvent::MOUSE_UP, &MouseInputController::onHoldEnd);
    listen(*subject, DisplayEvent::ENTER_FRAME, &MouseInputController::onHoldTick);
}

void MouseInputController::onHoldTick(runtime::Event&) {
    _holdingDown();
}

void MouseInputController::onHoldEnd(runtime::Event&) {
    scope().unlistenEverywhere(MouseEvent::MOUSE_UP, this, &MouseInputController::onHoldEnd);
    scope().unlistenEverywhere(DisplayEvent::ENTER_FRAME, this, &MouseInputController::onHoldTick);
}

} // namespace zobolegs
