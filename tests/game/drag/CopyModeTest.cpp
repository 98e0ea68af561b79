// Copy mode: each drag moves a fresh library copy; the own clip stays in place.
#include "game/drag/DragScene.hpp"

namespace {

TEST_F(DragScene, EachDragMovesAFreshCopyThatGoesAwayAtTheEnd) {
    auto s = settings();
    s.draggableObjectClass = pieceClass();
    auto drag = make(s);
    const int children = board->numChildren();

    press(100, 100);
    auto firstCopy = drag->draggableObjectDuplicate();
    ASSERT_TRUE(firstCopy);
    EXPECT_NE(firstCopy, piece);
    EXPECT_EQ(board->numChildren(), children + 1);
    EXPECT_EQ(depthOf(*firstCopy), top());
    move(240, 200);
    EXPECT_EQ(firstCopy->x(), 240);
    release(240, 200);

    // A hit removes the copy, so "objectDropped" carries none.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{Event::OBJECT_DRAG_STARTED + "+copy",
                                                      Event::OBJECT_DROPPED + ":near"}));
    EXPECT_EQ(board->numChildren(), children);
    EXPECT_FALSE(drag->draggableObjectDuplicate());

    // Dropped outside, the copy flies home and is removed; "busyModeFinished" carries no copy. The drag is
    // limited so that the pointer leaves the copy: the release off it still counts.
    drag->setDragBoundingRect(runtime::Rect{0, 0, 150, 150});
    press(100, 100);
    auto secondCopy = drag->draggableObjectDuplicate();
    ASSERT_TRUE(secondCopy);
    EXPECT_NE(secondCopy, firstCopy);
    move(700, 100);
    release(700, 100);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{Event::OBJECT_DRAG_STARTED + "+copy",
                                                      Event::OBJECT_DROPPED_OUTSIDE + "+copy",
                                                      Event::BUSY_MODE_STARTED + "+copy"}));
    run_.runFrames(18);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{Event::BUSY_MODE_FINISHED});
    EXPECT_EQ(secondCopy->parent(), nullptr);
    EXPECT_EQ(board->numChildren(), children);

    EXPECT_TRUE(piece->visible());
    EXPECT_EQ(piece->x(), 100);
    EXPECT_EQ(piece->y(), 100);
    EXPECT_EQ(depthOf(*piece), 1);
}

TEST_F(DragScene, CopyHitCanHideTheOriginalToo) {
    auto s = settings();
    s.draggableObjectClass = pieceClass();
    s.hideDraggedMCOnDrop = false;
    s.hideOriginalMCOnDrop = true;
    auto drag = make(s);
    dragTo(100, 100, 340, 200);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{Event::OBJECT_DRAG_STARTED + "+copy",
                                                      Event::OBJECT_DROPPED + ":wide+copy"}));
    EXPECT_FALSE(piece->visible());
    auto copy = drag->draggableObjectDuplicate();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->visible());
    EXPECT_EQ(copy->x(), 340);
}

// Not centred, the targets are ordered from the middle of the own clip, which stays home in copy mode,
// not from the copy that was let go.
TEST_F(DragScene, UncentredCopyIsMeasuredFromTheOwnClip) {
    wide->setPosition(280, 200); // box 180..380: nearer to the drop point, farther from home than "near"
    auto s = settings();
    s.draggableObjectClass = pieceClass();
    s.mouseCentered = false;
    s.dropTestType = "clip";
    auto drag = make(s);

    press(100, 100);
    auto copy = drag->draggableObjectDuplicate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->y(), 150) << "the copy jumps down by the offset";
    move(255, 150);
    EXPECT_EQ(copy->x(), 255);
    EXPECT_EQ(copy->y(), 200);
    // The copy's box (245..265) meets both targets; from the own clip at (100, 100) "near" is 141 away
    // and "wide" 206, though "wide" is the nearer one to the copy.
    release(255, 150);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{Event::OBJECT_DRAG_STARTED + "+copy",
                                                      Event::OBJECT_DROPPED + ":near"}));
    EXPECT_EQ(drag->dropList()[0], near);
}

} // namespace
