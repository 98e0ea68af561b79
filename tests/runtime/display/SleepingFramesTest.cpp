#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/DisplayTestSupport.hpp"
#include "runtime/time/Tween.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;
using namespace runtime::testing;

namespace {

// A still stage: a shape, and a render hook that notes when each frame is drawn and what it shows.
class SleepingFrames : public ::testing::Test {
protected:
    SleepingFrames() {
        shape = rectShape(0, 0, 10, 10);
        rt.stage().addChild(shape);
        rt.setRenderHook([this] {
            drawnAt.push_back(rt.clock().nowMs());
            drawnX.push_back(shape->x());
        });
        rt.runFrames(2);
        drawnAt.clear(), drawnX.clear();
    }

    Runtime rt{Runtime::TimeKind::Virtual, 3};
    std::shared_ptr<Shape> shape;
    std::vector<double> drawnAt, drawnX;
};

TEST_F(SleepingFrames, AStillStageSleepsAndATimerThatChangesItIsDrawnOnTheNextFrameTime) {
    ASSERT_TRUE(rt.framesAsleep());
    const auto framesBefore = rt.frameCount();
    rt.advance(900); // to 980
    EXPECT_EQ(rt.frameCount(), framesBefore);
    EXPECT_EQ(rt.scheduler().pendingCount(), 0u) << "nothing wakes the loop";

    rt.scheduler().callAfter(30, [&] { shape->setX(5); });   // at 1010
    rt.scheduler().callAfter(1020, [&] { shape->setX(9); }); // at 2000, a frame's own time
    rt.scheduler().callAfter(1100, [&] { rt.requestFrame(); });
    rt.advance(2000);
    EXPECT_EQ(drawnAt, (std::vector<double>{1040, 2000, 2080}));
    EXPECT_EQ(drawnX, (std::vector<double>{5, 9, 9}));
    EXPECT_TRUE(rt.framesAsleep());
    EXPECT_TRUE(rt.framesRunning());
}

TEST_F(SleepingFrames, ATweenStartedWhileAsleepMovesFromItsStartEveryFrameToItsEnd) {
    Tween tween(rt.tweens(), {{[&](double v) { shape->setX(v); }, 0, 100}}, 400, easing::linear);
    rt.advance(930); // to 1010
    tween.start();
    rt.advance(1000);
    ASSERT_EQ(drawnAt.size(), 11u);
    EXPECT_EQ(drawnAt.front(), 1040);
    EXPECT_DOUBLE_EQ(drawnX.front(), 7.5);
    EXPECT_DOUBLE_EQ(drawnX[1], 17.5);
    EXPECT_DOUBLE_EQ(drawnX.back(), 100);
    EXPECT_EQ(drawnAt.back(), 1440);
    EXPECT_TRUE(rt.framesAsleep());
}

TEST_F(SleepingFrames, AFrameListenerAddedWhileAsleepHearsEveryFrameUntilItGoes) {
    // Added by code between turns (a test, an input event) or by a timer.
    for (const bool byTimer : {false, true}) {
        SCOPED_TRACE(byTimer ? "by a timer" : "between turns");
        ASSERT_TRUE(rt.framesAsleep());
        std::vector<double> heard;
        ListenerId id = 0;
        const auto add = [&] {
            id = shape->addEventListener(DisplayEvent::EXIT_FRAME,
                                         [&](Event&) { heard.push_back(rt.clock().nowMs()); });
        };
        const double start = rt.clock().nowMs();
        if (byTimer)
            rt.scheduler().callAfter(10, add);
        else
            add();
        rt.advance(200);
        ASSERT_EQ(heard.size(), 5u);
        EXPECT_EQ(heard.front(), start + 40);
        shape->removeEventListener(DisplayEvent::EXIT_FRAME, id);
        rt.advance(200);
        EXPECT_EQ(heard.size(), 5u);
        EXPECT_TRUE(rt.framesAsleep());
    }
}

TEST_F(SleepingFrames, APlayedClipRunsOnlyTheFramesThatChangeAndReadsAsIfEveryFrameHadRun) {
    // Ten frames; a box on frames 6-10.
    LibraryBuilder lib;
    lib.clip("ten", 10).children.push_back(placement("box", "box", 6, 10));
    lib.box("box");
    auto clip = lib.build()->instantiateClip("ten");
    clip->stop();
    rt.stage().addChild(clip);
    rt.runFrames(1); // to 120
    ASSERT_TRUE(rt.framesAsleep());
    drawnAt.clear();

    std::vector<int> read;
    for (const double at : {130.0, 380.0}) // at 250 and 500
        rt.scheduler().callAfter(at, [&] { read.push_back(clip->currentFrame()); });
    clip->play();
    rt.advance(1000);
    // A frame each 40 ms from 160 on: the frame of 250 is 4, that of 500 is 10.
    EXPECT_EQ(read, (std::vector<int>{4, 10}));
    EXPECT_EQ(drawnAt, (std::vector<double>{320, 520, 720, 920, 1120})) << "the box comes and goes";
    EXPECT_EQ(clip->currentFrame(), 6);
    rt.advance(80);
    EXPECT_EQ(clip->currentFrame(), 8) << "read between turns";

    clip->gotoAndStop(2);
    rt.runFrames(2);
    EXPECT_TRUE(rt.framesAsleep());
    EXPECT_EQ(rt.scheduler().pendingCount(), 0u);
    // A clip reached by a goto waits one tick before it moves on, asleep or not.
    clip->gotoAndPlay(5);
    rt.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 5);
    rt.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 6);
}

} // namespace

// Loops kept in step with the stage change on the same frames whenever each came on the stage, and
// the frame tick sleeps through the frames between their poses; a loop not kept in step starts from
// its first frame.
TEST_F(SleepingFrames, LoopsKeptInStepChangeOnTheSameFramesWheneverTheyCame) {
    LibraryBuilder lib;
    lib.box("box");
    // On twos: the box moves on odd frames only.
    for (const char* name : {"pulse", "plain"}) {
        TimelineDef& loop = lib.clip(name, 8);
        ChildPlacement box = placement("box", "", 1, 8);
        for (int frame = 1; frame <= 8; frame += 2) {
            PlacementKey key;
            key.frame = frame;
            key.x = frame;
            box.keys.push_back(key);
        }
        loop.children.push_back(box);
        loop.inStep = std::string(name) == "pulse";
    }
    const auto library = lib.build();
    auto first = library->instantiateClip("pulse");
    rt.stage().addChild(first);
    rt.runFrames(3);
    auto second = library->instantiateClip("pulse");
    auto plain = library->instantiateClip("plain");
    rt.stage().addChild(second);
    rt.stage().addChild(plain);
    EXPECT_EQ(plain->currentFrame(), 1);
    rt.runFrames(1);
    EXPECT_EQ(second->currentFrame(), first->currentFrame());

    rt.stage().removeChild(*plain);
    rt.runFrames(2);
    drawnAt.clear();
    rt.advance(400);
    EXPECT_EQ(second->currentFrame(), first->currentFrame());
    EXPECT_EQ(drawnAt.size(), 5u) << "a frame for each pose, none between";
}
