/*
 * Checks how raw pointer, touch, key and text input becomes events on display objects. Tests build
 * a small tree on the stage, feed stage coordinates to the router and compare the events with the
 * expected order. The router finds the topmost object that accepts input at a point, sends events
 * there and remembers the pressed, hovered, dragged and focused objects between calls. Since that
 * memory carries over, the order of the calls within a test matters.
 */
#include "../display/DisplayTestSupport.hpp"

#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/input/InputRouter.hpp"

#include <gtest/gtest.h>

using namespace runtime;
using namespace runtime::testing;

namespace {

// The art starts at the sprite's own origin, so a local coordinate is the stage coordinate minus x
// and y as long as the parent sits at 0, 0. The object under a point can be read from the numbers.
std::shared_ptr<Sprite> square(const std::string& name, double x, double y, double size = 100) {
    auto s = Sprite::create();
    s->setName(name);
    s->graphics().beginFill(0x00AA00);
    s->graphics().drawRect(0, 0, size, size);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

class Input : public ::testing::Test {
protected:
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    // The two references are taken from the runtime, which therefore has to be declared first.
    Stage& stage = rt.stage();
    InputRouter& input = rt.input();
    std::vector<std::string> log;

    // Notes "listener:type>target" for the object's own listeners.
    void record(DisplayObject& object, std::initializer_list<std::string> types) {
        // The listener keeps a reference to the object, which must live as long as the listener
        // can be called. The type is copied because the list is gone after this call.
        for (const auto& type : types)
            object.addEventListener(type, [this, &object, type](Event& e) {
                auto* target = static_cast<DisplayObject*>(e.target());
                // The suffix appears only when the event bubbled up from another object, so a log
                // line also shows who was hit.
                log.push_back(object.name() + ":" + type + (target == &object ? "" : ">" + target->name()));
            });
    }
    // Leaves the log empty, so each check sees just the events since the previous one.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST_F(Input, ClickNeedsDownAndUpOnTheSameObjectElseReleaseOutside) {
    auto btn = square("btn", 100, 100);
    auto other = square("other", 300, 100);
    stage.addChild(btn);
    stage.addChild(other);
    for (auto* o : {btn.get(), other.get()})
        record(*o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                    MouseEvent::RELEASE_OUTSIDE});
    double localX = -1, stageX = -1;
    stage.addEventListener(MouseEvent::CLICK, [&](Event& e) {
        localX = e.as<MouseEvent>()->localX;
        stageX = e.as<MouseEvent>()->stageX;
    });

    input.pointerDown(150, 150);
    input.pointerUp(152, 150);
    EXPECT_EQ(take(), (std::vector<std::string>{"btn:mouseDown", "btn:mouseUp", "btn:click"}));
    // The pointer went up at 152 and the button stands at 100, so local x is 52.
    EXPECT_EQ(localX, 52); // bubbled to the stage, local to the target
    EXPECT_EQ(stageX, 152);

    input.pointerDown(150, 150);
    input.pointerMove(350, 150);
    input.pointerUp(350, 150);
    // The release goes to whatever is under the pointer, and the pressed object is told
    // separately. Neither gets a click.
    EXPECT_EQ(take(), (std::vector<std::string>{"btn:mouseDown", "other:mouseUp", "btn:releaseOutside"}));

    input.pointerDown(10, 10); // on the bare stage
    input.pointerUp(150, 150);
    // The button was not pressed, so its mouseUp does not make a click.
    EXPECT_EQ(take(), (std::vector<std::string>{"btn:mouseUp"}));
}

TEST_F(Input, ARightPressReachesItsTargetAndTheStageWithoutPressingAnything) {
    auto btn = square("btn", 100, 100);
    stage.addChild(btn);
    // The log is written with names, so the stage needs one to be recognisable.
    stage.setName("stage");
    // The casts give both entries one pointer type, which the braced list needs to be deduced.
    for (auto* o : {static_cast<DisplayObject*>(btn.get()), static_cast<DisplayObject*>(&stage)})
        record(*o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                    MouseEvent::RIGHT_MOUSE_DOWN});
    input.secondaryDown(150, 150);
    input.pointerUp(150, 150);
    EXPECT_EQ(take(), (std::vector<std::string>{"btn:rightMouseDown", "stage:rightMouseDown>btn",
                                                "btn:mouseUp", "stage:mouseUp>btn"}))
        << "no click follows a right press";
    EXPECT_FALSE(input.pointerIsDown());
}

// Over and out go to the object directly under the pointer. Roll notices go to each object whose
// area, children included, is entered or left, and they do not bubble. That makes them the right
// choice for a container with children.
TEST_F(Input, OverOutAndRollNoticesFollowThePointerThroughNesting) {
    auto panel = square("panel", 0, 0, 400);
    auto a = square("a", 10, 10);
    auto b = square("b", 200, 10);
    panel->addChild(a);
    panel->addChild(b);
    stage.addChild(panel);
    record(*panel, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    for (auto* o : {a.get(), b.get()})
        record(*o,
               {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});

    input.pointerMove(50, 50);
    // The pointer enters panel and child in one move. Roll over runs from the outside in.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:mouseOver", "panel:rollOver", "a:rollOver"}));
    input.pointerMove(60, 50);
    EXPECT_TRUE(take().empty());
    input.pointerMove(250, 50);
    // Both squares are inside the panel, so crossing from one to the other leaves the panel's roll
    // state alone.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:mouseOut", "a:rollOut", "b:mouseOver", "b:rollOver"}));
    input.pointerMove(390, 390); // the panel's own art
    EXPECT_EQ(take(), (std::vector<std::string>{"b:mouseOut", "b:rollOut"}));
    input.pointerMove(500, 500);
    EXPECT_EQ(take(), (std::vector<std::string>{"panel:rollOut"}));
}

TEST_F(Input, TargetHonoursVisibilityMouseEnabledAndMouseChildren) {
    auto back = square("back", 0, 0);
    auto front = square("front", 0, 0);
    auto icon = square("icon", 10, 10, 20);
    front->addChild(icon);
    stage.addChild(back);
    stage.addChild(front);

    // The point lies in all three squares: icon covers 10 to 30, the other two 0 to 100. The
    // topmost wins.
    EXPECT_EQ(input.targetAt({15, 15}), icon.get());
    front->setMouseChildren(false);
    // With mouse children off, a hit on the icon counts for its parent.
    EXPECT_EQ(input.targetAt({15, 15}), front.get());
    front->setAlpha(0);
    EXPECT_EQ(input.targetAt({15, 15}), front.get()); // alpha 0 still takes presses
    front->setMouseEnabled(false);
    EXPECT_EQ(input.targetAt({15, 15}), back.get()); // passes through
    front->setMouseEnabled(true);
    front->setVisible(false);
    EXPECT_EQ(input.targetAt({15, 15}), back.get());
    back->setVisible(false);
    // With nothing else left to hit, the stage itself is the target, so the result is not null.
    EXPECT_EQ(input.targetAt({15, 15}), &stage);

    // A plain shape passes its hit to its parent.
    auto holder = Sprite::create();
    holder->addChild(rectShape(500, 500, 10, 10));
    stage.addChild(holder);
    EXPECT_EQ(input.targetAt({505, 505}), holder.get());
}

TEST_F(Input, OnlyThePrimaryTouchActsAsThePointer) {
    auto btn = square("btn", 100, 100);
    auto other = square("other", 300, 100);
    stage.addChild(btn);
    stage.addChild(other);
    for (auto* o : {btn.get(), other.get()})
        record(*o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_OUT});

    input.touchBegin(1, 150, 150);
    input.touchBegin(2, 350, 150); // second finger: ignored
    input.touchMove(2, 360, 150);
    input.touchEnd(2, 360, 150);
    input.touchEnd(1, 150, 150);
    // Lifting the finger also ends the hover, hence the mouseOut. A mouse would stay over the
    // button after its release.
    EXPECT_EQ(take(),
              (std::vector<std::string>{"btn:mouseDown", "btn:mouseUp", "btn:click", "btn:mouseOut"}));
    // The finger number does not matter. Number 2 becomes the pointer now because no other touch
    // is down.
    input.touchBegin(2, 350, 150); // a new first finger
    input.touchEnd(2, 350, 150);
    EXPECT_EQ(take(), (std::vector<std::string>{"other:mouseDown", "other:mouseUp", "other:click",
                                                "other:mouseOut"}));
}

// The answer is worked out from the current settings, so it changes without another pointer move.
TEST_F(Input, HandCursorComesFromButtonModeOnTheTargetOrAnAncestor) {
    auto btn = square("btn", 0, 0);
    auto icon = square("icon", 10, 10, 20);
    btn->addChild(icon);
    stage.addChild(btn);
    input.pointerMove(15, 15);
    EXPECT_FALSE(input.wantsHandCursor());
    btn->setButtonMode(true);
    EXPECT_TRUE(input.wantsHandCursor());
    btn->setUseHandCursor(false);
    EXPECT_FALSE(input.wantsHandCursor());
}

TEST_F(Input, HoverFollowsTheTreeUnderAStillPointerAfterAFrame) {
    auto a = square("a", 0, 0);
    stage.addChild(a);
    record(*a, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT});
    input.pointerMove(50, 50);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:mouseOver"}));
    a->setX(200);
    // No pointer call is made here: the tick itself looks again at what lies under the last
    // position, 50, 50, after the square moved to 200.
    rt.runFrames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:mouseOut"}));
    EXPECT_EQ(input.objectUnderPointer(), &stage);
}

// Covers one field from focus to typing, limits and loss of focus. Text without a focused field is
// dropped.
TEST_F(Input, TypedTextGoesToTheFocusedEditableField) {
    auto field = TextField::create();
    field->setName("field");
    field->setEditable(true);
    field->setBoxSize(200, 30);
    field->setMaxChars(4);
    stage.addChild(field);
    int changes = 0;
    field->addEventListener(DisplayEvent::CHANGE, [&](Event&) { ++changes; });
    std::vector<std::uint32_t> stageKeys;
    stage.addEventListener(KeyboardEvent::KEY_DOWN,
                           [&](Event& e) { stageKeys.push_back(e.as<KeyboardEvent>()->keyCode); });

    input.textInput("x"); // no focus yet
    EXPECT_EQ(field->text(), "");
    input.pointerDown(10, 10);
    input.pointerUp(10, 10);
    EXPECT_EQ(stage.focus(), field.get());
    input.textInput("ăș\n1"); // one line only: the break is dropped
    input.textInput("23");    // up to 4 characters
    // After the first call the field holds three characters, so just the "2" of "23" fits under
    // the limit of 4. Length is counted in characters, not in UTF-8 bytes.
    EXPECT_EQ(field->text(), "ăș12");
    input.keyDown(Keys::BACKSPACE);
    // Backspace takes away a whole character. The same holds for letters that use two bytes, as
    // the next checks show.
    EXPECT_EQ(field->text(), "ăș1");
    input.keyDown(Keys::BACKSPACE);
    input.keyDown(Keys::BACKSPACE);
    EXPECT_EQ(field->text(), "ă");
    // Two text inputs and three backspaces, with one change event for each.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(stageKeys.size(), 3u); // keys on the field bubble to the stage

    input.pointerDown(500, 500); // a press elsewhere takes the focus away
    input.textInput("z");
    EXPECT_EQ(field->text(), "ă");
    EXPECT_EQ(stage.focus(), nullptr);
    input.keyDown(Keys::BACK);
    // With no field in focus the key goes to the stage.
    EXPECT_EQ(stageKeys.back(), Keys::BACK);

    // A field for digits: other characters typed are left out, the rest fill it up to its size.
    field->setRestrict("0123456789");
    EXPECT_TRUE(field->insertTypedText("a7:ă35"));
    // Of the typed text 7, 3 and 5 pass the filter. The letter already in the field stays, as the
    // filter applies only to what is typed.
    EXPECT_EQ(field->text(), "ă735");
    field->setRestrict("");

    field->setEditable(false);
    EXPECT_FALSE(field->insertTypedText("q"));
    field->appendText("\nlog line");
    // Text set by code is not held to the limits for typing: it works on a field that is not
    // editable, passes the 4 characters and keeps its line break.
    EXPECT_EQ(field->text(), "ă735\nlog line");
}

TEST_F(Input, DragMovesTheObjectWithinItsBounds) {
    auto holder = Sprite::create();
    holder->setPosition(100, 0);
    auto piece = square("piece", 0, 0, 10);
    holder->addChild(piece);
    stage.addChild(holder);
    input.pointerMove(105, 5);
    input.startDrag(*piece, true, Rect{0, 0, 50, 50});
    // Positions and bounds are in the parent's coordinates. The holder stands at x 100, so pointer
    // 105 gives 5, and 130 below gives 30.
    EXPECT_EQ(piece->x(), 5);
    input.pointerMove(130, 20);
    EXPECT_EQ(piece->x(), 30);
    EXPECT_EQ(piece->y(), 20);
    input.pointerMove(400, 400);
    // The pointer is at 300, 400 inside the holder, so both axes stop at the edge of the bounds.
    EXPECT_EQ(piece->x(), 50);
    EXPECT_EQ(piece->y(), 50);
    input.stopDrag();
    input.pointerMove(110, 10);
    // Still dragging would have given x 10.
    EXPECT_EQ(piece->x(), 50);
}

} // namespace
