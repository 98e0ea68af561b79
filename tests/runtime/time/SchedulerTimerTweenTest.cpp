/*
 * Checks the scheduler, timers, tweens and easing functions on a virtual clock that the tests move
 * by hand with advance, so exact milliseconds can be compared. The scheduler and timer tests
 * collect time-stamped notes in a log and compare its entries. The tween tests look at the value
 * the tween writes, which needs the tween list to be updated, by a repeating task or by a direct
 * call.
 */
#include "runtime/Runtime.hpp"
#include "runtime/time/Timer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;

namespace {

// GoogleTest builds a new fixture for each test, so clock, scheduler and log start afresh every
// time.
class VirtualTime : public ::testing::Test {
protected:
    Runtime rt{Runtime::TimeKind::Virtual, 7};
    std::vector<std::string> log;
    void note(const std::string& what) {
        log.push_back(std::to_string(static_cast<int>(rt.clock().nowMs())) + " " + what);
    }
};

TEST_F(VirtualTime, TasksRunAtTheirTimeInScheduleOrderAndNeverInsideTheCallThatScheduledThem) {
    auto& s = rt.scheduler();
    s.callAfter(30, [&] { note("b"); });
    // The zero-delay task is still queued: it runs at 10 like its creator, but after "a-end".
    s.callAfter(10, [&] {
        note("a");
        s.callAfter(0, [&] { note("a-later"); });
        note("a-end");
    });
    s.callAfter(30, [&] { note("c"); });
    rt.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"10 a", "10 a-end", "10 a-later", "30 b", "30 c"}));
    EXPECT_EQ(rt.clock().nowMs(), 100);
}

TEST_F(VirtualTime, TimerCountsRepeatsAndCompletes) {
    Timer t(rt.scheduler(), 1000, 3);
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { note("tick " + std::to_string(t.currentCount())); });
    t.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { note("complete"); });
    t.start();
    rt.advance(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"1000 tick 1", "2000 tick 2", "3000 tick 3", "3000 complete"}));
    EXPECT_FALSE(t.running());

    log.clear();
    // The clock stands at 5000, although the last tick came at 3000, so the first tick of this
    // round is due at 6000 and counts from 1 again.
    t.start(); // a completed timer starts a new round
    rt.advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"6000 tick 1"}));
}

TEST_F(VirtualTime, TimerResetRestartsTheDelayAndStopFromItsOwnHandlerHolds) {
    Timer t(rt.scheduler(), 2000, 1);
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { note("fired"); });
    t.start();
    rt.advance(1500);
    t.reset();
    t.start();
    // The reset at 1500 discards the time already waited: the new due time is 1500 + 2000 = 3500,
    // and this step ends at 3499.
    rt.advance(1999);
    EXPECT_TRUE(log.empty());
    rt.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"3500 fired"}));

    Timer repeating(rt.scheduler(), 100);
    repeating.addEventListener(TimerEvent::TIMER, [&](Event&) {
        note("r");
        repeating.stop();
    });
    repeating.start();
    // Time for ten ticks, but the handler stops the timer at the first, leaving one "r" after
    // "3500 fired".
    rt.advance(1000);
    EXPECT_EQ(log.back(), "3600 r");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(VirtualTime, TimerDestroyedBeforeItsTimeNeverFires) {
    {
        Timer t(rt.scheduler(), 100, 1);
        t.addEventListener(TimerEvent::TIMER, [&](Event&) { note("fired"); });
        t.start();
    }
    rt.advance(500);
    EXPECT_TRUE(log.empty());
}

struct EasingCase {
    const char* name;
    Easing fn;
    double atHalf;
};

TEST(Easings, EndsAreFixedAndMidpointsAreTheKnownValues) {
    // Halfway, quadIn gives 0.5 * 0.5 = 0.25 and quadOut its mirror, 1 - 0.25 = 0.75.
    const EasingCase cases[] = {{"linear", easing::linear, 0.5},
                                {"quadIn", easing::quadIn, 0.25},
                                {"quadOut", easing::quadOut, 0.75},
                                {"quadInOut", easing::quadInOut, 0.5},
                                {"bounceOut", easing::bounceOut, 0.765625}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.fn(0), 0, 1e-9) << c.name;
        EXPECT_NEAR(c.fn(1), 1, 1e-9) << c.name;
        EXPECT_NEAR(c.fn(0.5), c.atHalf, 1e-9) << c.name;
        EXPECT_EQ(easing::byName(c.name), c.fn);
    }
    EXPECT_EQ(easing::byName("nonsense"), nullptr);
}

TEST_F(VirtualTime, TweenMovesAfterItsDelayAndSendsTheEndNoticeOnce) {
    double x = 0;
    Tween tween(rt.tweens(), {{[&](double v) { x = v; }, 10, 20}}, 400, easing::linear, 200);
    int ends = 0;
    tween.addEventListener(Tween::COMPLETE, [&](Event&) { ++ends; });
    auto frames = rt.scheduler().callEvery(40, [&] { rt.tweens().update(); });
    tween.start();
    // The 200 ms delay ends here with x at its start value. At 400 the tween is half done, 10 +
    // 0.5 * 10 = 15. It ends at 600, and running on to 800 would expose a second notice.
    rt.advance(200);
    EXPECT_DOUBLE_EQ(x, 10);
    rt.advance(200);
    EXPECT_DOUBLE_EQ(x, 15);
    rt.advance(400);
    EXPECT_DOUBLE_EQ(x, 20);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tween.running());
    rt.scheduler().cancel(frames);
}

TEST_F(VirtualTime, StoppedTweenSendsNoNoticeAndOneWhoseTargetDiedStopsItself) {
    double x = 0;
    Tween tween(rt.tweens(), {{[&](double v) { x = v; }, 0, 100}}, 400, easing::linear);
    int ends = 0;
    tween.addEventListener(Tween::COMPLETE, [&](Event&) { ++ends; });
    tween.start();
    rt.advance(200);
    rt.tweens().update();
    tween.stop();
    const double stoppedAt = x;
    rt.advance(400);
    rt.tweens().update();
    EXPECT_EQ(x, stoppedAt);
    EXPECT_EQ(ends, 0);

    auto target = std::make_unique<EventDispatcher>();
    Tween watched(rt.tweens(), {{[&](double v) { x = v; }, 0, 1}}, 100, easing::linear);
    watched.watchTarget(target->lifetime());
    watched.start();
    target.reset();
    // The clock has not moved since the start, so the tween stops because its target is gone, not
    // because its 100 ms are over.
    rt.tweens().update();
    EXPECT_FALSE(watched.running());
}

} // namespace
