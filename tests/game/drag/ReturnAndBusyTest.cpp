// The tweens that bring a clip home or to its place, the shared busy flag, locking and disposal.
#include "game/drag/DragScene.hpp"

namespace {

using zobolegs::DraggableObject;

const std::vector<std::string> kDroppedOutside = {zobolegs::DraggableObjectEvent::OBJECT_DRAG_STARTED,
                                                  zobolegs::DraggableObjectEvent::OBJECT_DROPPED_OUTSIDE,
                                                  zobolegs::DraggableObjectEvent::BUSY_MODE_STARTED};

// 0.7 s at 25 frames a second: the tween reaches its end at the 18th frame (720 ms).
constexpr int kFramesBeforeEnd = 17;

TEST_F(DragScene, DropOutsideFliesHomeRaisedAndBlocksEveryDrag) {
    auto drag = make(settings());
    auto other = make(settings(otherPiece));

    dragTo(100, 100, 700, 100);
    EXPECT_EQ(takeEvents(), kDroppedOutside);
    EXPECT_TRUE(DraggableObject::busyMode());
    EXPECT_FALSE(drag->isRelocated());
    EXPECT_EQ(depthOf(*piece), top()) << "raised while the tween moves it";

    // Neither draggable takes a press meanwhile.
    press(50, 500);
    EXPECT_FALSE(other->dragging());
    release(50, 500);
    press(piece->x(), piece->y());
    EXPECT_FALSE(drag->dragging());
    release(piece->x(), piece->y());

    run_.runFrames(kFramesBeforeEnd);
    EXPECT_NE(piece->x(), 100);
    EXPECT_LT(piece->x(), 700);
    EXPECT_TRUE(takeEvents().empty());

    run_.runFrames(1);
    EXPECT_EQ(piece->x(), 100);
    EXPECT_EQ(piece->y(), 100);
    EXPECT_EQ(depthOf(*piece), 1);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{Event::BUSY_MODE_FINISHED});
    EXPECT_FALSE(DraggableObject::busyMode());

    press(50, 500);
    EXPECT_TRUE(other->dragging());
    other->dispose();
}

TEST_F(DragScene, WithoutReturnTheClipStaysWhereItWasLetGo) {
    auto s = settings();
    s.returnOnDropOutside = false;
    auto drag = make(s);
    dragTo(100, 100, 700, 100);
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{Event::OBJECT_DRAG_STARTED, Event::OBJECT_DROPPED_OUTSIDE}));
    run_.runFrames(30);
    EXPECT_EQ(piece->x(), 700);
    EXPECT_EQ(depthOf(*piece), 1);
    EXPECT_FALSE(DraggableObject::busyMode());
}

TEST_F(DragScene, PlacementTweenMovesTheClipAndIsUndoneByTheReturn) {
    auto drag = make(settings());
    drag->sendToFinalPosition(400, 300);
    EXPECT_TRUE(drag->isRelocated());
    EXPECT_EQ(depthOf(*piece), top());
    run_.runFrames(kFramesBeforeEnd + 1);
    EXPECT_EQ(piece->x(), 400);
    EXPECT_EQ(piece->y(), 300);
    EXPECT_EQ(depthOf(*piece), 1);

    drag->sendToInitialPosition();
    EXPECT_FALSE(drag->isRelocated());
    // A new tween replaces the running one, which reports no end.
    run_.runFrames(3);
    drag->sendToInitialPosition();
    run_.runFrames(kFramesBeforeEnd + 1);
    EXPECT_EQ(piece->x(), 100);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{Event::BUSY_MODE_STARTED, Event::BUSY_MODE_FINISHED,
                                                      Event::BUSY_MODE_STARTED, Event::BUSY_MODE_STARTED,
                                                      Event::BUSY_MODE_FINISHED}));
}

TEST_F(DragScene, LockDuringADragSendsTheClipHomeWithoutADrop) {
    auto drag = make(settings());
    press(100, 100);
    move(240, 200);
    drag->lockInput();
    EXPECT_FALSE(drag->dragging());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{Event::OBJECT_DRAG_STARTED, Event::BUSY_MODE_STARTED}));

    // Unlocked again before the release: the release is no drop.
    drag->unlockInput();
    move(250, 210);
    release(250, 210);
    EXPECT_TRUE(takeEvents().empty());
    run_.runFrames(kFramesBeforeEnd + 1);
    EXPECT_EQ(piece->x(), 100);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{Event::BUSY_MODE_FINISHED});

    // A new press drags again.
    dragTo(100, 100, 240, 200);
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{Event::OBJECT_DRAG_STARTED, Event::OBJECT_DROPPED + ":near"}));
}

TEST_F(DragScene, LockedOrDisabledIgnoresPressesUntilBothAreUndone) {
    auto drag = make(settings());
    drag->disable();
    drag->lockInput();
    drag->unlockInput();
    press(100, 100);
    release(100, 100);
    drag->enable();
    EXPECT_TRUE(piece->useHandCursor());
    press(100, 100);
    EXPECT_TRUE(drag->dragging());
    drag->disable();
    EXPECT_FALSE(piece->useHandCursor());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{Event::OBJECT_DRAG_STARTED, Event::BUSY_MODE_STARTED}));
}

TEST_F(DragScene, DisposeDuringATweenFreesEveryDraggableAtOnce) {
    auto drag = make(settings());
    auto other = make(settings(otherPiece));
    dragTo(100, 100, 700, 100);
    run_.runFrames(5);
    takeEvents();
    const double stoppedAt = piece->x();

    drag->dispose();
    EXPECT_FALSE(DraggableObject::busyMode());
    run_.runFrames(30);
    EXPECT_EQ(piece->x(), stoppedAt);
    EXPECT_TRUE(takeEvents().empty()) << "no busyModeFinished";

    press(50, 500);
    EXPECT_TRUE(other->dragging());
}

TEST_F(DragScene, DisposeDuringADragLeavesTheClipWhereItIsWithoutEvents) {
    auto drag = make(settings());
    press(100, 100);
    move(240, 200);
    takeEvents();
    drag->dispose();
    EXPECT_EQ(run_.input().dragged(), nullptr);
    move(300, 300);
    release(300, 300);
    EXPECT_EQ(piece->x(), 240);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_FALSE(DraggableObject::busyMode());
    // Disposing twice, or from the owner's handler, is harmless.
    drag->dispose();
}

// A tween that another draggable starts during a drag: no drop is tested while it runs, and the dragged
// clip goes home instead of staying stuck to the pointer.
TEST_F(DragScene, ReleaseWhileAnotherTweenRunsSendsTheClipHome) {
    auto drag = make(settings());
    auto other = make(settings(otherPiece));
    press(100, 100);
    move(240, 200);
    other->sendToFinalPosition(60, 500);
    takeEvents();
    release(240, 200);
    EXPECT_FALSE(drag->dragging());
    EXPECT_EQ(run_.input().dragged(), nullptr);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{Event::BUSY_MODE_STARTED});
    run_.runFrames(kFramesBeforeEnd + 1);
    EXPECT_EQ(piece->x(), 100);
}

// The owner may dispose of a draggable from its own handlers, inside the press or the release that
// reports it.
TEST_F(DragScene, DisposingFromTheDraggablesHandlersIsSafe) {
    auto drag = make(settings());
    drag->addEventListener(Event::OBJECT_DROPPED_OUTSIDE, [&drag](runtime::Event&) {
        drag->dispose();
        drag.reset();
    });
    dragTo(100, 100, 700, 100);
    EXPECT_FALSE(DraggableObject::busyMode());
    run_.runFrames(30);
    EXPECT_EQ(piece->x(), 700);

    auto other = make(settings(otherPiece));
    other->addEventListener(Event::OBJECT_DRAG_STARTED, [&other](runtime::Event&) { other->dispose(); });
    dragTo(50, 500, 240, 200);
    EXPECT_FALSE(other->dragging());
    EXPECT_EQ(otherPiece->x(), 50);
    run_.endOfTurn().flush();
}

} // namespace
