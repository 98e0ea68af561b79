#pragma once

#include "runtime/core/Lifetime.hpp"
#include "runtime/display/Geometry.hpp"
#include "runtime/input/InputEvents.hpp"
#include "runtime/input/Keys.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace runtime {

class DisplayObject;
class Stage;

struct KeyModifiers {
    bool shift = false, ctrl = false, alt = false;
};

// Turns pointer, touch and key input (in stage coordinates) into events of the display tree.
//
// The target of a pointer event is the topmost object under the pointer that takes pointer
// events: invisible objects and their subtrees are skipped; a container with mouseChildren off
// takes the hits of its children; shapes and bitmaps pass their hits to their parent; an object
// with mouseEnabled off passes the point on to what lies below. Nothing hit: the stage.
//
// - "mouseDown" / "mouseUp" on the target; "click" after an up on the object the down was on;
//   "releaseOutside" on the pressed object when the up happens elsewhere.
// - "rightMouseDown" on the target of a secondary-button press; it neither presses nor focuses.
// - "mouseOut" / "mouseOver" when the target changes; "rollOut" / "rollOver" (not bubbling) on
//   each object that the pointer leaves or enters together with its ancestors.
// - "mouseMove" on the target at each move.
// - Touch: only the first finger down acts as the pointer until it lifts.
// - Keys go to the focused object (bubbling to the stage), or to the stage; typed text and
//   Backspace go to the focused editable text field. A press on an editable text field focuses
//   it; a press elsewhere clears the focus.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : stage_(stage) {}
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    void pointerMove(double x, double y);
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    // A press of the secondary (right) button.
    void secondaryDown(double x, double y);
    // The pointer left the window: the object under it gets its out notices.
    void pointerLeave();

    void touchBegin(std::int64_t id, double x, double y);
    void touchMove(std::int64_t id, double x, double y);
    void touchEnd(std::int64_t id, double x, double y);
    void touchCancel(std::int64_t id);

    void keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0, KeyModifiers modifiers = {});
    void keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0, KeyModifiers modifiers = {});
    // Text typed (UTF-8), after the platform's keyboard layout and input method.
    void textInput(std::string_view utf8);

    // Re-evaluates what is under a pointer that did not move (the tree changed under it); the
    // Runtime calls it after each frame.
    void refresh();

    // The object that would take a pointer event at a stage point (the stage when nothing else).
    DisplayObject* targetAt(Point stagePoint) const;
    DisplayObject* objectUnderPointer() const { return over_.get(); }
    bool pointerIsDown() const { return down_; }
    // Whether the backend should show the hand cursor now.
    bool wantsHandCursor() const;

    // Moves `object` with the pointer until stopDrag (or until it leaves the stage). With
    // `lockCenter` its origin sits on the pointer; else it keeps its offset. `bounds` (in the
    // parent's coordinates) limit where its origin may go.
    void startDrag(DisplayObject& object, bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();
    DisplayObject* dragged() const { return drag_.object.get(); }

private:
    void moveTo(Point p);
    void updateOver(DisplayObject* target);
    void send(DisplayObject& target, const std::string& type, bool bubbles = true,
              DisplayObject* related = nullptr);
    void applyDrag();
    std::vector<WeakRef<DisplayObject>> chainOf(DisplayObject* target) const;

    Stage& stage_;
    Point pointer_;
    bool down_ = false;
    bool pointerInside_ = false;
    WeakRef<DisplayObject> pressed_;
    WeakRef<DisplayObject> over_;
    std::vector<WeakRef<DisplayObject>> overChain_;
    std::uint64_t refreshedScene_ = 0;
    std::optional<std::int64_t> primaryTouch_;
    struct Drag {
        WeakRef<DisplayObject> object;
        Point offset;
        std::optional<Rect> bounds;
    } drag_;
};

} // namespace runtime
