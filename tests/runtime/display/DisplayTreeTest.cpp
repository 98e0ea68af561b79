/*
 * Checks the display tree through a Runtime on virtual time, built anew for each test, and its
 * Stage. The tests cover transforms and bounds, hit testing, child lists, stage notices, the
 * lifetime of removed children, version counters and snapshots. Objects are put on the stage where
 * the result depends on it, as with notices and scene versions; the others stay detached. Expected
 * numbers are worked out by hand, with a small tolerance where rotation brings in rounding.
 */
#include "DisplayTestSupport.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/HitGeometry.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"

#include <gtest/gtest.h>

using namespace runtime;
using namespace runtime::testing;

namespace {

class DisplayTree : public ::testing::Test {
protected:
    Runtime rt{Runtime::TimeKind::Virtual, 1};
    // Bound from the runtime above, so it has to be declared after it.
    Stage& stage = rt.stage();
};

TEST_F(DisplayTree, RotationIsWrappedIntoMinus180To180) {
    struct Case {
        double set, expected;
    };
    // The range leaves out -180 and keeps 180, so both -180 and -540 come out as 180. Whole turns
    // drop out: 719.5 - 720 = -0.5, and 3645 is ten turns plus 45.
    const Case cases[] = {{0, 0},      {90, 90},    {180, 180},       {-180, 180},
                          {181, -179}, {-181, 179}, {360, 0},         {719.5, -0.5},
                          {540, 180},  {-540, 180}, {-90.25, -90.25}, {3600 + 45, 45}};
    auto s = Shape::create();
    // One shape takes all the values in turn, so a result that depended on the previous rotation
    // would show up here.
    for (const auto& c : cases) {
        s->setRotation(c.set);
        EXPECT_NEAR(s->rotation(), c.expected, 1e-9) << "set " << c.set;
    }
}

TEST_F(DisplayTree, MatrixFollowsComponentsAndComponentsFollowASetMatrix) {
    auto s = rectShape(0, 0, 100, 50);
    s->setPosition(10, 20);
    s->setScaleX(2);
    s->setRotation(90);
    // With scale 2 × 1 and a quarter turn, a = 2·cos 90 = 0, b = 2·sin 90 = 2 and c = -1·sin 90 =
    // -1.
    const Matrix m = s->matrix();
    EXPECT_NEAR(m.a, 0, 1e-12);
    EXPECT_NEAR(m.b, 2, 1e-12);
    EXPECT_NEAR(m.c, -1, 1e-12);
    EXPECT_NEAR(m.tx, 10, 1e-12);
    // Rotated by 90: the 100 × 50 box becomes 50 wide and 200 high in the parent.
    EXPECT_NEAR(s->width(), 50, 1e-9);
    EXPECT_NEAR(s->height(), 200, 1e-9);

    auto t = Shape::create();
    // The scales are the lengths of the two axes, (0, -3) and (0.5, 0). The x axis points along
    // negative y, which gives the angle -90.
    t->setMatrix({0, -3, 0.5, 0, 7, 8}); // scale 3 × 0.5, rotated -90
    EXPECT_NEAR(t->scaleX(), 3, 1e-12);
    EXPECT_NEAR(t->scaleY(), 0.5, 1e-12);
    EXPECT_NEAR(t->rotation(), -90, 1e-9);
    EXPECT_EQ(t->x(), 7);

    auto u = rectShape(0, 0, 40, 10);
    // Setting the width changes the scale and not the drawing: 80 / 40 = 2.
    u->setWidth(80);
    EXPECT_EQ(u->scaleX(), 2);
    EXPECT_EQ(u->width(), 80);
}

TEST_F(DisplayTree, BoundsAndCoordinatesThroughNestedTransforms) {
    auto outer = Sprite::create();
    outer->setPosition(100, 100);
    outer->setScaleX(2);
    outer->setScaleY(2);
    auto inner = Sprite::create();
    inner->setPosition(10, 0);
    inner->setRotation(90);
    auto box = rectShape(0, 0, 10, 5);
    inner->addChild(box);
    outer->addChild(inner);
    stage.addChild(outer);

    // (10, 5) in the box: rotated by 90 → (-5, 10), moved → (5, 10), scaled → (10, 20), moved → (110, 120).
    const Point g = box->localToGlobal({10, 5});
    EXPECT_NEAR(g.x, 110, 1e-9);
    EXPECT_NEAR(g.y, 120, 1e-9);
    const Point back = box->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 5, 1e-9);

    // The box's corner (0, 0) lands on (120, 100) and the opposite corner on (110, 120) as above,
    // so the bounds start at (110, 100) and measure 10 × 20.
    const Rect r = box->getBounds(stage);
    EXPECT_NEAR(r.x, 110, 1e-9);
    EXPECT_NEAR(r.y, 100, 1e-9);
    EXPECT_NEAR(r.width, 10, 1e-9);
    EXPECT_NEAR(r.height, 20, 1e-9);
    // Measured in its own coordinates, so the outer scale and position do not count. The rotated
    // box spans x from -5 to 0, and the inner offset of 10 moves that to 5 to 10.
    const Rect inOuter = outer->getBounds(*outer);
    EXPECT_NEAR(inOuter.x, 5, 1e-9);
    EXPECT_NEAR(inOuter.width, 5, 1e-9);
    EXPECT_NEAR(inOuter.height, 10, 1e-9);
}

TEST_F(DisplayTree, ShapeFlagUsesTheDrawnGeometryAndBoundsTheBox) {
    auto ring = Shape::create();
    ring->graphics().beginFill(0xFF0000);
    ring->graphics().drawCircle(50, 50, 50);
    ring->graphics().drawCircle(50, 50, 20); // even-odd: a hole
    ring->graphics().endFill();
    ring->setPosition(100, 0);
    stage.addChild(ring);

    // In the ring's own coordinates this is (50, 10), 40 from the centre and so between the radii
    // 20 and 50. The later point (3, 3) is about 66 away, beyond the outer circle.
    EXPECT_TRUE(ring->hitTestPoint(100 + 50, 10, true));  // on the ring
    EXPECT_FALSE(ring->hitTestPoint(100 + 50, 50, true)); // in the hole
    EXPECT_TRUE(ring->hitTestPoint(100 + 50, 50, false)); // but inside the bounds
    EXPECT_FALSE(ring->hitTestPoint(100 + 3, 3, true));   // corner of the box, outside the circle
    EXPECT_TRUE(ring->hitTestPoint(100 + 3, 3, false));

    auto line = Shape::create();
    // A thickness of 4 around y = 300 covers 298 to 302, so 301 hits and 306 misses.
    line->graphics().lineStyle(4, 0);
    line->graphics().moveTo(0, 300);
    line->graphics().lineTo(200, 300);
    stage.addChild(line);
    EXPECT_TRUE(line->hitTestPoint(100, 301, true));
    EXPECT_FALSE(line->hitTestPoint(100, 306, true));
}

TEST_F(DisplayTree, SvgArtIsHitThroughItsAlphaMask) {
    auto g = std::make_shared<VectorGraphic>();
    g->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
             R"(<polygon points="0,0 100,0 0,100" fill="#000"/></svg>)";
    // Puts the middle of the art at the shape's origin. The point (-40, -40) is (10, 10) in the
    // art, inside the triangle; (40, 40) is (90, 90), beyond its slanted edge but still within the
    // bounds.
    g->svgOrigin = {-50, -50};
    g->bounds = {-50, -50, 100, 100};
    auto a = Shape::create(g);
    auto b = Shape::create(g); // shares the mask
    stage.addChild(a);
    stage.addChild(b);
    b->setX(300);
    EXPECT_TRUE(a->hitTestPoint(-40, -40, true));
    EXPECT_FALSE(a->hitTestPoint(40, 40, true));
    EXPECT_TRUE(a->hitTestPoint(40, 40, false));
    EXPECT_TRUE(b->hitTestPoint(300 - 40, -40, true));
    // Both shapes were hit through the mask, yet only one is stored, as they hold the same
    // graphic.
    EXPECT_EQ(stage.hitMasks().size(), 1u);
}

TEST_F(DisplayTree, AlphaZeroStillHitsInvisibleDoesNot) {
    auto parent = Sprite::create();
    auto box = rectShape(0, 0, 50, 50);
    parent->addChild(box);
    stage.addChild(parent);

    box->setAlpha(0);
    EXPECT_TRUE(box->hitTestPoint(10, 10, true));
    EXPECT_TRUE(parent->hitTestPoint(10, 10, true));

    box->setScaleX(0); // no area left: the origin must not take every point
    // A matrix with scale 0 has no inverse, so a stage point cannot be carried back into the box;
    // the test has to treat that as a miss.
    EXPECT_FALSE(parent->hitTestPoint(300, 300, true));
    box->setScaleX(1);

    box->setVisible(false);
    EXPECT_FALSE(box->hitTestPoint(10, 10, true));
    EXPECT_FALSE(parent->hitTestPoint(10, 10, true));
    box->setVisible(true);
    // The box itself is visible again, but a hidden parent hides it too, even for the plain bounds
    // test.
    parent->setVisible(false);
    EXPECT_FALSE(box->hitTestPoint(10, 10, false));
}

TEST_F(DisplayTree, HitTestObjectComparesStageBounds) {
    auto a = rectShape(0, 0, 10, 10);
    auto b = rectShape(0, 0, 10, 10);
    stage.addChild(a);
    stage.addChild(b);
    // At (9, 9) the boxes share a 1 × 1 corner. At (10, 0) their edges only touch, and that does
    // not count as a hit.
    b->setPosition(9, 9);
    EXPECT_TRUE(a->hitTestObject(*b));
    b->setPosition(10, 0);
    EXPECT_FALSE(a->hitTestObject(*b));
}

TEST_F(DisplayTree, ChildListOperationsAndErrors) {
    auto c = Sprite::create();
    auto a = Shape::create(), b = Shape::create(), d = Shape::create();
    a->setName("a"), b->setName("b"), d->setName("d");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);
    // Joins the names from index 0 upwards, so the last letter is the topmost child.
    const auto order = [&] {
        std::string s;
        for (const auto& k : c->children())
            s += k->name();
        return s;
    };
    EXPECT_EQ(order(), "dab");
    c->addChild(d); // re-adding moves it to the top
    EXPECT_EQ(order(), "abd");
    c->setChildIndex(*d, 0);
    EXPECT_EQ(order(), "dab");
    c->raiseToTop(*a);
    EXPECT_EQ(order(), "dba");
    EXPECT_EQ(c->getChildByName("b"), b.get());
    EXPECT_EQ(c->getChildIndex(*a), 2);
    EXPECT_TRUE(c->contains(*a));
    EXPECT_TRUE(c->contains(*c));

    auto other = Sprite::create();
    other->addChild(a); // moves between parents
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(order(), "db");

    // Two children are left, so index 2 is the first one past the end.
    EXPECT_THROW(c->getChildAt(2), Error);
    // The shape now belongs to the other parent, and removing it through the old one is an error.
    EXPECT_THROW(c->removeChild(*a), Error);
    EXPECT_THROW(c->addChildAt(Shape::create(), 5), Error);
    EXPECT_THROW(other->addChild(other), Error);
    auto grand = Sprite::create();
    other->addChild(grand);
    // The new child already sits inside this sprite, so the call would close a loop, just as
    // adding a sprite to itself would.
    EXPECT_THROW(grand->addChild(other), Error);

    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
    // The local pointer keeps the shape alive, so its cleared parent link can still be read.
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(DisplayTree, StageNoticesReachTheWholeSubtreeInsideTheCall) {
    EventRecorder rec;
    auto top = Sprite::create();
    auto mid = Sprite::create();
    auto leaf = Shape::create();
    mid->addChild(leaf);
    top->addChild(mid);
    // These listeners go on before the extra ones on the leaf, so the leaf's own event line comes
    // first in the expected lists.
    for (auto [obj, who] : {std::pair<DisplayObject*, std::string>{top.get(), "top"},
                            {mid.get(), "mid"},
                            {leaf.get(), "leaf"}}) {
        rec.listen(*obj, who, DisplayEvent::ADDED_TO_STAGE);
        rec.listen(*obj, who, DisplayEvent::REMOVED_FROM_STAGE);
    }
    rec.listen(*top, "top", DisplayEvent::ADDED);
    leaf->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) {
        // Asked from inside the notice, which shows that stage() is already set when listeners
        // run.
        rec.note(std::string("leaf sees stage ") + (leaf->stage() == &stage ? "yes" : "no"));
    });

    auto off = Sprite::create();
    off->addChild(top); // not on the stage: only "added"
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"top:added"}));

    stage.addChild(top);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"top:added", "top:addedToStage", "mid:addedToStage",
                                                    "leaf:addedToStage", "leaf sees stage yes"}));
    EXPECT_EQ(leaf->stage(), &stage);

    // Removal is the reverse: listeners still find the stage while the notice runs, and the link
    // is gone once removeChild() has returned.
    leaf->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&](Event&) {
        rec.note(std::string("leaf still on stage ") + (leaf->stage() ? "yes" : "no"));
    });
    stage.removeChild(*top);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"top:removedFromStage", "mid:removedFromStage",
                                                    "leaf:removedFromStage", "leaf still on stage yes"}));
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST_F(DisplayTree, ARemovedChildLivesUntilTheEndOfTheTurn) {
    std::weak_ptr<DisplayObject> watch;
    {
        auto child = Shape::create();
        watch = child;
        // Once this block ends the test holds only a weak pointer, so the child's life depends on
        // the display tree alone.
        stage.addChild(child);
    }
    stage.removeChildAt(0);
    EXPECT_FALSE(watch.expired());
    // Ends the turn by hand. Until then the removed child is kept alive, so code still running in
    // the same turn can go on using it.
    rt.endOfTurn().flush();
    EXPECT_TRUE(watch.expired());
}

TEST_F(DisplayTree, VersionsGrowOnRealChangesOnly) {
    auto s = rectShape(0, 0, 10, 10);
    stage.addChild(s);
    const auto scene = stage.sceneVersion(), looks = s->looksVersion(), content = s->contentVersion();
    // These three calls set the values a new shape already has, so no counter may move.
    s->setX(0);
    s->setAlpha(1);
    s->setFilters({});
    EXPECT_EQ(stage.sceneVersion(), scene);
    EXPECT_EQ(s->looksVersion(), looks);

    const GraphicPtr before = s->graphic();
    // A filter changes how the shape looks but not what it draws, so the content version and the
    // graphic stay the same.
    s->setFilters({GlowFilter{}});
    EXPECT_GT(s->looksVersion(), looks);
    EXPECT_EQ(s->contentVersion(), content);
    EXPECT_EQ(s->graphic(), before);
    s->graphics().drawCircle(0, 0, 3);
    EXPECT_GT(s->contentVersion(), content);
    EXPECT_NE(s->graphic(), before); // a new immutable graphic
    // Reading twice without drawing in between must give the same graphic, not a new copy each
    // time.
    EXPECT_EQ(s->graphic(), s->graphic());
    EXPECT_GT(stage.sceneVersion(), scene);

    auto off = Shape::create();
    const auto sceneNow = stage.sceneVersion();
    off->setX(5); // off the stage: the screen is unchanged
    EXPECT_EQ(stage.sceneVersion(), sceneNow);
}

TEST_F(DisplayTree, SnapshotGoesThroughTheRegisteredProvider) {
    auto s = rectShape(0, 0, 10, 10);
    // No provider has been registered yet, so the stage has nothing to draw with and throws.
    EXPECT_THROW(stage.snapshot(*s, {}, 4, 4), Error);
    auto provider = std::make_shared<FillSnapshotProvider>();
    stage.setSnapshotProvider(provider);
    // The shape was never added to the stage, and a snapshot does not need it to be. The scales 2
    // and 3 differ, so the d = 3 checked below cannot be mistaken for the x scale.
    const auto bmp = stage.snapshot(*s, Matrix{2, 0, 0, 3, 0, 0}, 4, 2, 0xFFFFFF);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 4);
    // The last pixel of a 4 × 2 bitmap. The colour was given without alpha and comes out fully
    // opaque.
    EXPECT_EQ(bmp->at(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(provider->lastObject(), s.get());
    EXPECT_EQ(provider->lastRequest().deviceTransform.d, 3);
}

} // namespace
