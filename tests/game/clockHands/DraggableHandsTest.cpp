#include "specialized/clockHands/DraggableHands.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace clockhands {
namespace {

constexpr double eps = 1e-9;

// The pointer offset from the pivot at `degrees` clockwise from 12, at the distance of a hand's tip.
void pointAt(ClockHands& hands, double degrees, const HandSettings& settings) {
    const double a = degrees * std::numbers::pi / 180;
    hands.move(150 * std::sin(a), -150 * std::cos(a), settings);
}

TEST(DraggableHandsTest, MinuteHandFollowsThePointerAndSnapsToMarks) {
    struct Case {
        double dx, dy;
        double rotation; // the minute hand towards the pointer
        double snapped;  // the same with snapping
    };
    const auto at = [](double deg) {
        const double a = deg * std::numbers::pi / 180;
        return std::pair{100 * std::sin(a), -100 * std::cos(a)};
    };
    const auto [x10, y10] = at(10);
    const auto [x164, y164] = at(164);
    const auto [x190, y190] = at(190);
    const auto [x200, y200] = at(200);
    const auto [x350, y350] = at(350);
    const auto [x30, y30] = at(30);
    const Case cases[] = {
        {0, -100, 0, 0},                                   // straight up
        {x10, y10, 10, 30},                                // 10° past 12: the next mark, 5 minutes
        {x30, y30, 30, 60},                                // on a mark: the following one
        {100, 0, 90, 120},                                 // towards 3
        {x164, y164, 164, 180},                            // within 15° of 6: on 6
        {0, 100, 180, 180},                                // straight down
        {x190, y190, -170, 180}, {x200, y200, -160, -150}, // left half: the mark clockwise after the pointer
        {-100, 0, -90, -90},                               // towards 9, on its mark
        {x350, y350, -10, 0},    {0, 0, -90, -90},         // on the pivot itself: towards 9
    };
    for (const auto& c : cases) {
        const double r = rotationTowards(c.dx, c.dy);
        EXPECT_NEAR(r, c.rotation, 1e-7) << c.dx << "," << c.dy;
        EXPECT_NEAR(snappedToMark(r), c.snapped, 1e-7) << c.rotation;
    }
}

TEST(DraggableHandsTest, ReadingsOfHeldRotations) {
    const std::pair<double, int> hours[] = {{0, 12},    {29.9, 0},    {30, 1},     {30.25, 1}, {180, 6},
                                            {-0.1, 11}, {-30.25, 10}, {-179.9, 6}, {112.5, 3}};
    for (const auto& [rotation, hour] : hours)
        EXPECT_EQ(hourReading(rotation), hour) << rotation;

    const std::pair<double, int> minutes[] = {{0, 0},    {-0.0, 0}, {3, 0},   {6, 1},     {90, 15},
                                              {180, 30}, {-90, 45}, {-3, 59}, {-0.1, 59}, {-5.9, 59}};
    for (const auto& [rotation, minute] : minutes)
        EXPECT_EQ(minuteReading(rotation), minute) << rotation;

    EXPECT_DOUBLE_EQ(heldRotation(719.5), -0.5);
    EXPECT_DOUBLE_EQ(heldRotation(-180), 180);
    EXPECT_DOUBLE_EQ(heldRotation(375), 15);
}

TEST(DraggableHandsTest, DisplayWritesTwelveForTheHourBetweenTwelveAndOne) {
    const std::tuple<int, int, const char*> shown[] = {{0, 0, "12:00"}, {12, 0, "12:00"},  {0, 7, "12:07"},
                                                       {3, 5, "03:05"}, {11, 40, "11:40"}, {10, 59, "10:59"}};
    for (const auto& [hour, minute, text] : shown)
        EXPECT_EQ(displayedTime(hour, minute), text);
}

TEST(DraggableHandsTest, HourHandTurnsATwelfthOfTheMinuteHandsShortestTurn) {
    EXPECT_NEAR(hourHandTurn(354, 6), 1, eps);            // across 12, clockwise
    EXPECT_NEAR(hourHandTurn(6, -6), -1, eps);            // across 12, counter-clockwise
    EXPECT_NEAR(hourHandTurn(170, -170), 20.0 / 12, eps); // across 6, clockwise the short way
    EXPECT_NEAR(hourHandTurn(0, 180), 15, eps);           // half a turn from 12: clockwise
    EXPECT_NEAR(hourHandTurn(90, -90), -15, eps);         // half a turn from 3: counter-clockwise
}

TEST(DraggableHandsTest, DraggingRoundTheDialMovesTheHourHandOneHour) {
    const HandSettings settings;
    for (const int direction : {1, -1}) {
        ClockHands hands;
        hands.startExercise(settings);
        for (int step = 1; step <= 36; ++step)
            pointAt(hands, direction * step * 10.0, settings);
        pointAt(hands, direction * 363.0, settings);
        if (direction > 0) {
            EXPECT_NEAR(hands.hourRotation, 30.25, 1e-7);
            EXPECT_EQ(hands.display(), "01:00");
            EXPECT_EQ(hands.rotateOra, 1);
            EXPECT_EQ(hands.rotateMin, 0);
        } else {
            EXPECT_NEAR(hands.hourRotation, -30.25, 1e-7);
            EXPECT_EQ(hands.display(), "10:59");
            EXPECT_EQ(hands.rotateOra, 10);
            EXPECT_EQ(hands.rotateMin, 59);
        }
    }
}

TEST(DraggableHandsTest, SnappingMovesTheHourHandInStepsOfTheMarks) {
    HandSettings settings;
    settings.minuteSnapping = true;
    ClockHands hands;
    hands.startExercise(settings);
    pointAt(hands, 10, settings); // to the 5-minute mark
    EXPECT_DOUBLE_EQ(hands.minuteRotation, 30);
    EXPECT_NEAR(hands.hourRotation, 2.5, eps);
    EXPECT_EQ(hands.display(), "12:05");
    pointAt(hands, 100, settings); // on to 20 minutes past
    EXPECT_NEAR(hands.minuteRotation, 120, 1e-7);
    EXPECT_NEAR(hands.hourRotation, 10, 1e-7);
    EXPECT_EQ(hands.rotateMin, 20);
    pointAt(hands, -10, settings); // back to 12 the short way
    EXPECT_NEAR(hands.minuteRotation, 0, 1e-7);
    EXPECT_NEAR(hands.hourRotation, 0, 1e-7);
    EXPECT_EQ(hands.display(), "12:00");
}

TEST(DraggableHandsTest, ExerciseStartFollowsTheSettings) {
    ClockHands hands;
    hands.minuteRotation = 90;
    hands.hourRotation = 100;
    hands.previousMinuteArrowAngle = 90;
    hands.rotateOra = 3;
    hands.rotateMin = 15;

    HandSettings keep;
    keep.resetAtExerciseStart = false;
    keep.previousAngleAfterReset = std::numeric_limits<double>::quiet_NaN();
    keep.twelveForZeroHour = true;
    ClockHands kept = hands;
    kept.startExercise(keep);
    EXPECT_DOUBLE_EQ(kept.minuteRotation, 90);
    EXPECT_TRUE(std::isnan(kept.previousMinuteArrowAngle));
    // No travel is measured on the first move: the minute hand jumps to 6, the hour hand stays.
    kept.move(0, 100, keep);
    EXPECT_DOUBLE_EQ(kept.hourRotation, 100);
    EXPECT_DOUBLE_EQ(kept.previousMinuteArrowAngle, 180);

    ClockHands reset = hands;
    reset.startExercise(HandSettings{});
    EXPECT_DOUBLE_EQ(reset.minuteRotation, 0);
    EXPECT_DOUBLE_EQ(reset.hourRotation, 0);
    EXPECT_DOUBLE_EQ(reset.previousMinuteArrowAngle, 0);
    EXPECT_EQ(reset.display(), "12:00");
    EXPECT_EQ(reset.rotateOra, 3); // the readings wait for the next move
    EXPECT_EQ(reset.rotateMin, 15);

    // The hour hand between 12 and 1 reads 0; a module that stores 12 for it gets 12.
    ClockHands twelve;
    twelve.move(10, -100, keep);
    EXPECT_EQ(twelve.rotateOra, 12);
    twelve.move(10, -100, HandSettings{});
    EXPECT_EQ(twelve.rotateOra, 0);
}

} // namespace
} // namespace clockhands
