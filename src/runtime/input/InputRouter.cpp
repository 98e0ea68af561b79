/*
 * Finds the object under the pointer and sends the mouse, touch and key events that follow. Moves,
 * presses and releases first go through moveTo, which stores the position, moves a dragged object
 * and updates the hover state; touch calls feed the same path. Listeners may change the tree
 * halfway, so remembered objects are held weakly, state is written before events go out, and a
 * press or release looks up its target again after moveTo.
 */
#include "runtime/input/InputRouter.hpp"

#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"

#include <algorithm>

namespace runtime {
namespace {
// `hit` with a null `target` means the point lies on content that takes no events itself, so the
// container around it decides who does.
struct Pick {
    bool hit = false;
    DisplayObject* target = nullptr;
};

// `local` is the point in the coordinates of `object`.
Pick pick(DisplayObject& object, Point local) {
    if (!object.visible()) return {};
    switch (object.kind()) {
    case DisplayKind::Shape:
    case DisplayKind::Bitmap:
        return {object.hitsOwnContent(local, true), nullptr};
    case DisplayKind::TextField:
        if (!object.mouseEnabled() || !object.hitsOwnContent(local, true)) return {};
        return {true, &object};
    default:
        break;
    }
    auto& container = static_cast<DisplayObjectContainer&>(object);
    if (!container.mouseEnabled() && !container.mouseChildren()) return {};
    const auto& kids = container.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& child = **it;
        if (child.matrix().determinant() == 0) continue; // squashed to no area
        // Each level undoes one matrix: for a child at x 100 with scale 2, a local x of 130
        // becomes 15 in the child.
        const Pick r = pick(child, child.matrix().inverted().apply(local));
        if (!r.hit) continue;
        if (container.mouseChildren() && r.target) return r;
        if (container.mouseEnabled()) return {true, &container};
        // Hit, but nothing here takes pointer events: what lies below may.
    }
    if (container.mouseEnabled() && container.hitsOwnContent(local, true)) return {true, &container};
    return {};
}

TextField* editableText(DisplayObject* object) {
    auto* text = object ? object->as<TextField>() : nullptr;
    return text && text->editable() ? text : nullptr;
}

// Keys go to the focused object, or to the stage when nothing has focus.
void dispatchKey(Stage& stage, const std::string& type, std::uint32_t keyCode, std::uint32_t charCode,
                 KeyModifiers modifiers) {
    DisplayObject* focus = stage.focus();
    DisplayObject& target = focus ? *focus : stage;
    // Holds the target through the dispatch, as a listener may remove it from the tree.
    const auto keep = target.shared();
    KeyboardEvent event(type, keyCode, charCode);
    event.shiftKey = modifiers.shift, event.ctrlKey = modifiers.ctrl, event.altKey = modifiers.alt;
    target.dispatchEvent(event);
}
} // namespace

DisplayObject* InputRouter::targetAt(Point stagePoint) const {
    const Pick r = pick(stage_, stage_.matrix().inverted().apply(stagePoint));
    return r.target ? r.target : &stage_;
}

std::vector<WeakRef<DisplayObject>> InputRouter::chainOf(DisplayObject* target) const {
    std::vector<WeakRef<DisplayObject>> chain;
    for (DisplayObject* o = target; o; o = o->parent())
        chain.emplace_back(o);
    return chain;
}

void InputRouter::send(DisplayObject& target, const std::string& type, bool bubbles, DisplayObject* related) {
    MouseEvent event(type, bubbles);
    event.stageX = pointer_.x, event.stageY = pointer_.y;
    const Point local = target.globalToLocal(pointer_);
    event.localX = local.x, event.localY = local.y;
    event.buttonDown = down_;
    event.relatedObject = related;
    target.dispatchEvent(event);
}

// Sends mouseOut, rollOut from the inside out, mouseOver, then rollOver from the outside in. Going
// from an icon in a button in a panel to a label in the same panel, the icon gets mouseOut, icon
// and button get rollOut, and the label gets mouseOver and rollOver. The panel is in both chains,
// so it gets no roll event; the stage is left out throughout.
void InputRouter::updateOver(DisplayObject* target) {
    // Taken before any event goes out, so a tree change made by a listener still differs from it
    // and the next refresh tests again.
    refreshedScene_ = stage_.sceneVersion();
    DisplayObject* old = over_.get();
    if (old == target) return;
    auto newChain = chainOf(target);
    const auto inChain = [](const std::vector<WeakRef<DisplayObject>>& chain, DisplayObject* o) {
        return std::any_of(chain.begin(), chain.end(), [o](const auto& ref) { return ref.get() == o; });
    };
    // The events carry raw pointers to both ends, so both are held until the last one is sent.
    const auto keepOld = old ? old->shared() : nullptr;
    const auto keepNew = target ? target->shared() : nullptr;
    // The new state is in place before the first listener runs; the local chains keep the
    // comparison fixed even if a listener causes another update.
    auto oldChain = std::move(overChain_);
    over_ = WeakRef<DisplayObject>(target);
    overChain_ = newChain;
    if (old && old != &stage_) send(*old, MouseEvent::MOUSE_OUT, true, target);
    for (const auto& ref : oldChain) {
        DisplayObject* o = ref.get();
        if (o && o != &stage_ && !inChain(newChain, o)) send(*o, MouseEvent::ROLL_OUT, false, target);
    }
    if (target && target != &stage_) send(*target, MouseEvent::MOUSE_OVER, true, old);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        DisplayObject* o = it->get();
        if (o && o != &stage_ && !inChain(oldChain, o)) send(*o, MouseEvent::ROLL_OVER, false, old);
    }
}

void InputRouter::moveTo(Point p) {
    pointer_ = p;
    pointerInside_ = true;
    stage_.setPointerPosition(p.x, p.y);
    // The drag comes before the hit test, so the test sees the dragged object where it now is.
    applyDrag();
    updateOver(targetAt(p));
}

void InputRouter::pointerMove(double x, double y) {
    moveTo({x, y});
    if (DisplayObject* target = over_.get()) send(*target, MouseEvent::MOUSE_MOVE);
}

void InputRouter::pointerDown(double x, double y) {
    moveTo({x, y});
    DisplayObject* target = targetAt(pointer_);
    // Set before sending, as send copies it into buttonDown: true for mouseDown, already false for
    // mouseUp.
    down_ = true;
    pressed_ = WeakRef<DisplayObject>(target);
    stage_.setFocus(editableText(target) ? target : nullptr);
    send(*target, MouseEvent::MOUSE_DOWN);
}

void InputRouter::pointerUp(double x, double y) {
    moveTo({x, y});
    DisplayObject* target = targetAt(pointer_);
    const auto keepTarget = target->shared();
    down_ = false;
    // The press is taken and cleared before mouseUp goes out. If the pressed object is already
    // gone, neither click nor releaseOutside follows.
    DisplayObject* pressed = pressed_.get();
    const auto keepPressed = pressed ? pressed->shared() : nullptr;
    pressed_.reset();
    send(*target, MouseEvent::MOUSE_UP);
    if (!pressed) return;
    if (pressed == target)
        send(*target, MouseEvent::CLICK);
    else
        send(*pressed, MouseEvent::RELEASE_OUTSIDE);
}

void InputRouter::secondaryDown(double x, double y) {
    moveTo({x, y});
    DisplayObject* target = targetAt(pointer_);
    const auto keep = target->shared();
    send(*target, MouseEvent::RIGHT_MOUSE_DOWN);
}

void InputRouter::pointerLeave() {
    pointerInside_ = false;
    updateOver(nullptr);
}

void InputRouter::touchBegin(std::int64_t id, double x, double y) {
    if (primaryTouch_) return;
    primaryTouch_ = id;
    pointerDown(x, y);
}

void InputRouter::touchMove(std::int64_t id, double x, double y) {
    if (primaryTouch_ == id) pointerMove(x, y);
}

void InputRouter::touchEnd(std::int64_t id, double x, double y) {
    if (primaryTouch_ != id) return;
    primaryTouch_.reset();
    pointerUp(x, y);
    // A lifted finger hovers over nothing.
    pointerLeave();
}

// Ends the press without mouseUp, click or releaseOutside; just the out events are sent.
void InputRouter::touchCancel(std::int64_t id) {
    if (primaryTouch_ != id) return;
    primaryTouch_.reset();
    down_ = false;
    pressed_.reset();
    pointerLeave();
}

void InputRouter::keyDown(std::uint32_t keyCode, std::uint32_t charCode, KeyModifiers modifiers) {
    dispatchKey(stage_, KeyboardEvent::KEY_DOWN, keyCode, charCode, modifiers);
    // Focus is read again after the dispatch, so a keyDown listener that moves it also decides
    // which field is edited.
    if (TextField* text = editableText(stage_.focus())) {
        if (keyCode == Keys::BACKSPACE)
            text->backspace();
        else if (keyCode == Keys::ENTER && text->multiline())
            text->insertTypedText("\n");
    }
}

void InputRouter::keyUp(std::uint32_t keyCode, std::uint32_t charCode, KeyModifiers modifiers) {
    dispatchKey(stage_, KeyboardEvent::KEY_UP, keyCode, charCode, modifiers);
}

void InputRouter::textInput(std::string_view utf8) {
    if (TextField* text = editableText(stage_.focus())) text->insertTypedText(utf8);
}

void InputRouter::refresh() {
    if (!pointerInside_ || stage_.sceneVersion() == refreshedScene_) return;
    updateOver(targetAt(pointer_));
}

bool InputRouter::wantsHandCursor() const {
    for (const DisplayObject* o = over_.get(); o; o = o->parent())
        if (o->buttonMode() && o->useHandCursor()) return true;
    return false;
}

void InputRouter::startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds) {
    drag_.object = WeakRef<DisplayObject>(&object);
    drag_.bounds = bounds;
    drag_.offset = {0, 0};
    if (!lockCenter && object.parent()) {
        const Point p = object.parent()->globalToLocal(pointer_);
        // With the object at x 50 and the pointer at 42 the offset is 8, so a pointer at 60 puts
        // the object at 68.
        drag_.offset = {object.x() - p.x, object.y() - p.y};
    }
    applyDrag();
}

void InputRouter::stopDrag() {
    drag_ = {};
}

void InputRouter::applyDrag() {
    DisplayObject* object = drag_.object.get();
    if (!object) return;
    if (!object->parent() || !object->stage()) {
        stopDrag();
        return;
    }
    const Point p = object->parent()->globalToLocal(pointer_);
    double x = p.x + drag_.offset.x, y = p.y + drag_.offset.y;
    if (drag_.bounds) {
        // std::clamp needs an upper limit not below the lower one, so a right edge of 5 with a
        // left edge of 10 is raised to 10, and x stays at 10.
        x = std::clamp(x, drag_.bounds->x, std::max(drag_.bounds->x, drag_.bounds->right()));
        y = std::clamp(y, drag_.bounds->y, std::max(drag_.bounds->y, drag_.bounds->bottom()));
    }
    object->setPosition(x, y);
}

} // namespace runtime
