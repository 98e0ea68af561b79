// Where a drag ends: the drop tests, the nearest-first order of the targets and what the clip does then.
#include "game/drag/DragScene.hpp"

namespace {

using zobolegs::DraggableObject;

struct DropCase {
    const char* what;
    std::string dropTestType;
    double x, y;
    std::string hit; // "" for a drop outside
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.what; }
};

class DropOntoTargets : public DragScene, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropOntoTargets, TheNearestTargetThatPassesTheTestIsHit) {
    const DropCase& c = GetParam();
    auto s = settings();
    s.dropTestType = c.dropTestType;
    auto drag = make(s);

    dragTo(100, 100, c.x, c.y);

    if (c.hit.empty()) {
        EXPECT_EQ(takeEvents(),
                  (std::vector<std::string>{Event::OBJECT_DRAG_STARTED, Event::OBJECT_DROPPED_OUTSIDE,
                                            Event::BUSY_MODE_STARTED}));
        EXPECT_TRUE(piece->visible());
    } else {
        EXPECT_EQ(takeEvents(), (std::vector<std::string>{Event::OBJECT_DRAG_STARTED,
                                                          Event::OBJECT_DROPPED + ":" + c.hit}));
        EXPECT_FALSE(piece->visible()) << "hidden on a hit";
        EXPECT_EQ(piece->x(), c.x) << "stays where it was let go";
        EXPECT_EQ(depthOf(*piece), 1) << "back at its depth";
        EXPECT_FALSE(DraggableObject::busyMode());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropOntoTargets,
    ::testing::Values(
        // Both shapes lie under the pointer; "near" (40 away) beats "wide" (90 away) though listed last.
        DropCase{"mouse_overlapping_targets", "mouse", 240, 200, "near"},
        DropCase{"mouse_one_target", "mouse", 340, 200, "wide"},
        // Inside the L's box, off its arms.
        DropCase{"mouse_box_but_not_shape", "mouse", 580, 480, ""},
        DropCase{"mouse_next_to_target", "mouse", 142, 200, ""},
        // The piece's box (132..152) meets "near" (150..250) while the pointer is off it.
        DropCase{"clip_boxes_meet", "clip", 142, 200, "near"},
        DropCase{"clip_box_of_l", "clip", 580, 480, "corner"},
        DropCase{"unknown_test_type", "shape", 240, 200, ""}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.what); });

TEST_F(DragScene, ReleaseReordersTheDropListNearestFirst) {
    auto drag = make(settings());
    dragTo(100, 100, 240, 200);
    ASSERT_EQ(drag->dropList().size(), 3u);
    EXPECT_EQ(drag->dropList()[0], near);
    EXPECT_EQ(drag->dropList()[1], wide);
    EXPECT_EQ(drag->dropList()[2], corner);
}

TEST_F(DragScene, PressRaisesTheClipAndLeaveOnTopKeepsItThere) {
    auto s = settings();
    s.hideDraggedMCOnDrop = false;
    s.leaveOnTopAfterDrop = true;
    auto drag = make(s);

    press(100, 100);
    EXPECT_EQ(depthOf(*piece), top());
    move(240, 200);
    EXPECT_EQ(piece->x(), 240);
    EXPECT_EQ(piece->y(), 200);
    release(240, 200);

    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{Event::OBJECT_DRAG_STARTED, Event::OBJECT_DROPPED + ":near"}));
    EXPECT_TRUE(piece->visible());
    EXPECT_EQ(depthOf(*piece), top());
    EXPECT_TRUE(drag->isRelocated());
}

// Not centred, the piece is shifted by the cursor offset, its y taken away, so the default (0, -50)
// moves it 50 points down; it then keeps its distance from the pointer, and the drop is tested with it.
TEST_F(DragScene, UncentredDragJumpsDownByTheOffsetAndKeepsItsDistance) {
    auto s = settings();
    s.mouseCentered = false;
    s.dropTestType = "clip";
    auto drag = make(s);

    press(105, 104);
    EXPECT_EQ(piece->x(), 100);
    EXPECT_EQ(piece->y(), 150);
    move(155, 104);
    EXPECT_EQ(piece->x(), 150);
    EXPECT_EQ(piece->y(), 150);
    // The piece (140..160 × 140..160) meets only "near" (from 150); the pointer is above every target.
    release(155, 104);

    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{Event::OBJECT_DRAG_STARTED, Event::OBJECT_DROPPED + ":near"}));
    EXPECT_EQ(drag->dropList()[0], near);
}

TEST_F(DragScene, BoundingRectLimitsTheDraggedClip) {
    auto s = settings();
    s.dragBoundingRect = runtime::Rect{0, 0, 150, 150};
    auto drag = make(s);
    press(100, 100);
    move(700, 400);
    EXPECT_EQ(piece->x(), 150);
    EXPECT_EQ(piece->y(), 150);
    // The pointer is off the piece at the release: a release outside still ends the drag.
    release(700, 400);
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{Event::OBJECT_DRAG_STARTED, Event::OBJECT_DROPPED_OUTSIDE,
                                        Event::BUSY_MODE_STARTED}));
}

} // namespace
