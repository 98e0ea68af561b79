/*
 * Exercises the clip and timer helpers of Utils on a runtime with virtual time. Frames pass when a
 * test calls runFrameCycle() and milliseconds when it calls advance(), so each step can be checked
 * exactly. The deep stop spreads over several frames, a duplicate is compared with its target, and
 * delays are followed to their end, to a stop by the caller and to the end of an owning scope.
 */
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/OwnerScope.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/time/Timer.hpp"

#include <gtest/gtest.h>

namespace zobolegs {
namespace {

class ClipsAndTimersTest : public ::testing::Test {
protected:
    runtime::Runtime run{runtime::Runtime::TimeKind::Virtual, 1};
};

TEST_F(ClipsAndTimersTest, TheDeepStopReachesOneLevelMorePerFrame) {
    auto root = runtime::MovieClip::create();
    std::vector<runtime::MovieClipPtr> levels; // levels[0] is a child of root, levels[1] its child, ...
    runtime::MovieClip* parent = root.get();
    for (int depth = 0; depth < 3; ++depth) {
        auto clip = runtime::MovieClip::create();
        parent->addChild(clip);
        parent = clip.get();
        levels.push_back(clip);
    }
    run.stage().addChild(root);
    for (const auto& clip : levels)
        clip->play();

    // Stops just the direct child now and leaves one listener on it, which carries the stop one
    // level down in the next frame.
    Utils::stopClipInDepth(*root);
    Utils::stopClipInDepth(*root);  // the second call before the next frame adds no second handler
    EXPECT_TRUE(root->isPlaying()); // the caller stops the clip itself
    EXPECT_FALSE(levels[0]->isPlaying());
    EXPECT_TRUE(levels[1]->isPlaying());
    EXPECT_EQ(levels[0]->listenerCount(), 1u);

    // The listener on levels[0] stops levels[1] and is gone afterwards; the next cycle does the
    // same one level lower.
    run.stage().runFrameCycle();
    EXPECT_FALSE(levels[1]->isPlaying());
    EXPECT_TRUE(levels[2]->isPlaying());
    EXPECT_FALSE(levels[0]->hasEventListener(runtime::DisplayEvent::FRAME_CONSTRUCTED));

    run.stage().runFrameCycle();
    EXPECT_FALSE(levels[2]->isPlaying());
}

TEST_F(ClipsAndTimersTest, ADuplicateTakesTheLooksButNotTheStateOfItsTarget) {
    auto parent = runtime::Sprite::create();
    auto target = runtime::MovieClip::create();
    auto sibling = runtime::Sprite::create();
    parent->addChild(target);
    parent->addChild(sibling);
    target->setName("ora");
    target->setPosition(30, 40);
    target->setRotation(45);
    target->setScaleX(2);
    target->setAlpha(0.4);
    target->setFilters({runtime::BlurFilter{}});
    // Added by code, so it must not show up in the copy.
    target->addChild(runtime::Shape::create());

    const auto copy = Utils::duplicateDisplayObject(*target, true);
    ASSERT_NE(copy->as<runtime::MovieClip>(), nullptr) << "the target's own kind";
    EXPECT_EQ(copy->matrix(), target->matrix());
    EXPECT_DOUBLE_EQ(copy->alpha(), 0.4) << "the colour transform goes with the transformation";
    EXPECT_EQ(copy->filters().size(), 1u);
    EXPECT_EQ(copy->name(), "");
    EXPECT_EQ(copy->as<runtime::MovieClip>()->numChildren(), 0) << "children added by code stay behind";
    // The target has index 0 and its sibling index 1, so the copy comes on top at 2.
    EXPECT_EQ(parent->getChildIndex(*copy), 2) << "with autoAdd, on top of the target's parent";
    // Without autoAdd the copy has no parent, and adding it is up to the caller.
    EXPECT_EQ(Utils::duplicateDisplayObject(*target)->parent(), nullptr);
}

TEST_F(ClipsAndTimersTest, DelayTicksThenCompletesAndResets) {
    std::vector<double> updates;
    std::vector<double> completions;
    // The completion function is the first argument and the tick function the second. Three ticks
    // of 100 ms come at 100, 200 and 300, and completion falls on the same moment as the last
    // tick.
    const auto timer = Utils::delay([&] { completions.push_back(run.clock().nowMs()); },
                                    [&] { updates.push_back(run.clock().nowMs()); }, 100, 3);
    run.advance(1000);
    EXPECT_EQ(updates, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(completions, std::vector<double>{300});
    EXPECT_FALSE(timer->running());
    // The count is back at 0 although three ticks were made: the delay resets its timer at the
    // end.
    EXPECT_EQ(timer->currentCount(), 0);

    // Defaults: five ticks of a second; with neither function it only runs.
    const auto plain = Utils::delay();
    // One millisecond short of the fifth tick, because at 5000 the delay would complete and the
    // count would be reset.
    run.advance(4999);
    EXPECT_EQ(plain->currentCount(), 4);
}

TEST_F(ClipsAndTimersTest, ADroppedDelayRunsToItsEndAndEndsWithTheScopeThatHoldsIt) {
    int updates = 0, completions = 0;
    auto timer = Utils::delay([&] { ++completions; }, [&] { ++updates; }, 100, 3);
    // One tick has passed at 100 ms; the other two must still come after the pointer is dropped.
    run.advance(150);
    timer.reset(); // the caller may let go: the delay still runs out
    run.advance(1000);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completions, 1);

    // The caller may stop it.
    updates = 0;
    auto stopped = Utils::delay(
        {}, [&] { ++updates; }, 100, 3);
    run.advance(150);
    // Dropping the pointer alone would let the delay run on, so the stop has to come first. The
    // count stays at the single tick made by 150 ms.
    stopped->stop();
    stopped.reset();
    run.advance(1000);
    EXPECT_EQ(updates, 1);

    // A screen's scope ends what was let go on it.
    updates = 0;
    runtime::OwnerScope screen;
    // The delay belongs to the scope that is current when it is created, so this comes before the
    // call. Its returned pointer is discarded at once, and ending the scope is what stops it after
    // one tick.
    run.setCurrentScope(&screen);
    Utils::delay(
        {}, [&] { ++updates; }, 100, 3);
    run.advance(150);
    screen.end();
    run.advance(1000);
    EXPECT_EQ(updates, 1);
    // The scope is a local that dies before the fixture's runtime, so the runtime must not keep
    // pointing at it.
    run.setCurrentScope(nullptr);
}

} // namespace
} // namespace zobolegs
