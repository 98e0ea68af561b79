/*
 * Tests the detector that reports when the user has been idle for a given interval and when input
 * is noticed. The fixture notes the type and virtual time of both events, so the tests can demand
 * exact moments without real waiting. Pointer movement is found by polling, while a key counts at
 * its release, and either one starts the interval anew. A test calls `build()` and then `start()`,
 * as building alone begins no count.
 */
#include "../defaults/ConfiguredGame.hpp"

#include "reusables/ZoboLegs/Input/InputActivityDetector.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputRouter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zobolegs::InputActivityDetector;

// Each entry: the event type and the virtual time it came at.
class ActivityDetector : public ConfiguredGame {
protected:
    std::vector<std::pair<std::string, double>> heard;
    std::unique_ptr<InputActivityDetector> detector;

    // Listeners are added before the start, so no event is missed. They also come before those a
    // test adds itself, so an event is noted before such a handler reacts to it.
    void build(double intervalMs) {
        detector = std::make_unique<InputActivityDetector>(intervalMs, run_.stage());
        for (const auto* type :
             {&InputActivityDetector::INACTIVITY_LIMIT_REACHED, &InputActivityDetector::INPUT_DETECTED})
            detector->addEventListener(*type,
                                       [this](runtime::Event& e) { heard.emplace_back(e.type(), now()); });
    }
    double now() { return run_.clock().nowMs(); }
    std::vector<double> timesOf(const std::string& type) const {
        std::vector<double> times;
        for (const auto& [t, at] : heard)
            if (t == type) times.push_back(at);
        return times;
    }
    std::vector<double> limits() const { return timesOf(InputActivityDetector::INACTIVITY_LIMIT_REACHED); }
    std::vector<double> inputs() const { return timesOf(InputActivityDetector::INPUT_DETECTED); }
};

TEST_F(ActivityDetector, ReportsAgainAndAgainWhileIdle) {
    build(40000);
    const double t0 = now();
    detector->start();
    run_.advance(130000);
    // The count begins again by itself after a report: 130 s hold three full intervals of 40 s,
    // and the 10 s left over report nothing.
    EXPECT_EQ(limits(), (std::vector<double>{t0 + 40000, t0 + 80000, t0 + 120000}));
    EXPECT_TRUE(inputs().empty()) << "the pointer stays at (0, 0)";
    detector->stop();
    run_.advance(100000);
    EXPECT_EQ(limits().size(), 3u);
}

TEST_F(ActivityDetector, AMovementIsSeenAtTheNextPollAndRestartsTheCount) {
    build(40000);
    const double t0 = now();
    detector->start();
    run_.advance(10500);
    run_.input().pointerMove(300, 200);
    run_.advance(60000);
    // The pointer moves at 10500 but is noticed by the poll at 11000, and the interval runs from
    // there: 11000 + 40000 = 51000, not 50500.
    EXPECT_EQ(inputs(), (std::vector<double>{t0 + 11000}));
    EXPECT_EQ(limits(), (std::vector<double>{t0 + 51000}));
}

TEST_F(ActivityDetector, TheFirstPollCountsUnlessThePointerIsAtTheOrigin) {
    // Moved before the detector exists. Its remembered position starts at (0, 0), so the first
    // poll takes (5, 5) for a movement.
    run_.input().pointerMove(5, 5);
    build(40000);
    detector->start();
    run_.advance(1000);
    EXPECT_EQ(inputs().size(), 1u);
    run_.advance(5000);
    EXPECT_EQ(inputs().size(), 1u) << "the position is remembered";
}

TEST_F(ActivityDetector, AKeyCountsOnReleaseAPressWithoutMovementNever) {
    build(10000);
    const double t0 = now();
    detector->start();
    run_.advance(3000);
    run_.input().keyDown(65);
    run_.advance(3000);
    // The press is at (0, 0), where the pointer already was, so there is no change of position for
    // a poll to find.
    run_.input().pointerDown(0, 0);
    run_.input().pointerUp(0, 0);
    EXPECT_TRUE(inputs().empty());
    run_.input().keyUp(65);
    // The release is reported at once, at 6000, without waiting for a poll; the next limits follow
    // from it at 16000 and 26000.
    EXPECT_EQ(inputs(), (std::vector<double>{t0 + 6000}));
    run_.advance(20000);
    EXPECT_EQ(limits(), (std::vector<double>{t0 + 16000, t0 + 26000}));
}

TEST_F(ActivityDetector, StartAndStopOnlyChangeStateOnce) {
    build(10000);
    const double t0 = now();
    detector->start();
    run_.advance(4000);
    detector->start(); // already started: the count goes on
    run_.advance(7000);
    // 11 s have passed. Had the second start begun a new count at 4000, the limit would not be due
    // until 14000.
    EXPECT_EQ(limits(), (std::vector<double>{t0 + 10000}));
    detector->stop();
    detector->stop();
    run_.advance(3000);
    detector->start(); // a full interval from the new start
    run_.advance(10000);
    // Stopped at 11000 and started at 14000, so the next limit is at 24000; the second before the
    // stop is not credited.
    EXPECT_EQ(limits(), (std::vector<double>{t0 + 10000, t0 + 24000}));
    detector->stop();
    run_.input().keyUp(65);
    EXPECT_TRUE(inputs().empty()) << "keys are not listened for while stopped";
}

TEST_F(ActivityDetector, UnloadEndsIt) {
    build(10000);
    // Unloads the detector while it is still dispatching the event, which it has to survive. Three
    // intervals fit into the time below, yet only the first is reported.
    detector->addEventListener(InputActivityDetector::INACTIVITY_LIMIT_REACHED,
                               [this](runtime::Event&) { detector->unload(); });
    detector->start();
    run_.advance(30000);
    EXPECT_EQ(limits().size(), 1u) << "unloaded from a handler of its own limit";
    // Starting after an unload has no effect: it neither counts nor puts the key listener back on
    // the stage.
    detector->start();
    run_.advance(30000);
    EXPECT_EQ(limits().size(), 1u);
    EXPECT_FALSE(detector->started());
    EXPECT_FALSE(run_.stage().hasEventListener("keyUp"));
}

} // namespace
