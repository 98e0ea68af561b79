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

TEST(DraggableHandsTest, MinuteHandFollowsThePointerAndSnapsToTheNearestMark) {
    struct Case {
        double degrees;  // the pointer, clockwise from 12
        double rotation; // the minute hand towards the pointer
        double snapped;  // the same with snapping
    };
    const Case cases[] = {
        {0, 0, 0},         {10, 10, 0},      // just past 12: back on 12
        {20, 20, 30},      {30, 30, 30},     // on a mark: it stays
        {44, 44, 30},      {90, 90, 90},     //
        {164, 164, 150},   {175, 175, 180},  // near 6: on 6
        {180, 180, 180},   {190, -170, 180}, // just past 6, on the left half
        {200, -160, -150}, {270, -90, -90},  //
        {350, -10, 0},
    };
    for (const auto& c : cases) {
        const double a = c.degrees * std::numbers::pi / 180;
        const double r = rotationTowards(100 * std::sin(a), -100 * std::cos(a));
        EXPECT_NEAR(r, c.rotation, 1e-7) << c.degrees;
        EXPECT_NEAR(snappedToMark(r), c.snapped, 1e-7) << c.degrees;
    }
    EXPECT_DOUBLE_EQ(rotationTowards(0, 0), -90) << "on the pivot itself: towards 9";
    EXPECT_DOUBLE_EQ(snappedToMark(-90), -90);
}

TEST(DraggableHandsTest, ReadingsOfHeldRotations) {
    const std::pair<double, int> hours[] = {{0, 12},
                                            {29.9, 0},
                                            {30, 1},
                                            {30.25, 1},
                                            {180, 6},
                                            {-0.1, 11},
                                            {-30.25, 10},
                                            {-179.9, 6},
                                            {112.5, 3},
                                            {59.9999999, 2},
                                            {59.999, 1}, // a hair short, a
                                                         // minute short
                                            {-1e-9, 12},
                                            {1e-9, 12},
                                            {29.9999999, 1}};
    for (const auto& [rotation, hour] : hours)
        EXPECT_EQ(hourReading(rotation), hour) << rotation;

    const std::pair<double, int> minutes[] = {{0, 0},     {-0.0, 0},      {3, 0},   {6, 1},     {90, 15},
                                              {180, 30},  {-90, 45},      {-3, 59}, {-0.1, 59}, {-5.9, 59},
                                              {-1e-9, 0}, {5.9999999, 1}, {5.99, 0}};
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

// Turning the minute hand round from 12 and letting go exactly on 12 shows a whole hour: the turn summed
// over many moves lands a hair short of it, and the readings and the display still say the hour the hands
// show, for every hour, in steps of every size, with and without snapping.
TEST(DraggableHandsTest, WholeTurnsReleasedOnTwelveReadTheWholeHour) {
    for (const bool snapping : {false, true}) {
        HandSettings settings;
        settings.minuteSnapping = snapping;
        for (const double step : {1.0, 6.0, 7.0, 10.0, 13.0, 29.0}) {
            for (int turns = 1; turns <= 24; ++turns) {
                SCOPED_TRACE(::testing::Message() << "snapping " << snapping << ", steps of " << step << "°, "
                                                  << turns << " turns");
                ClockHands hands;
                hands.startExercise(settings);
                for (double degrees = step; degrees < 360.0 * turns; degrees += step)
                    pointAt(hands, degrees, settings);
                pointAt(hands, 360.0 * turns, settings);
                const int hour = turns % 12;
                EXPECT_NEAR(heldRotation(hands.hourRotation - 30.0 * turns), 0, 1e-6);
                EXPECT_EQ(hands.rotateOra % 12, hour) << "12 o'clock reads 0 or 12";
                EXPECT_EQ(hands.rotateMin, 0);
                EXPECT_EQ(hands.display(), displayedTime(hour, 0));
            }
        }
    }
}

TEST(DraggableHandsTest, SnappingMovesTheHourHandInStepsOfTheMarks) {
    HandSettings settings;
    settings.minuteSnapping = true;
    ClockHands hands;
    hands.startExercise(settings);
    pointAt(hands, 10, settings); // nearer 12 than the 1: nothing moves
    EXPECT_DOUBLE_EQ(hands.minuteRotation, 0);
    EXPECT_DOUBLE_EQ(hands.hourRotation, 0);
    pointAt(hands, 20, settings); // to the 5-minute mark
    EXPECT_DOUBLE_EQ(hands.minuteRotation, 30);
    EXPECT_NEAR(hands.hourRotation, 2.5, eps);
    EXPECT_EQ(hands.display(), "12:05");
    pointAt(hands, 100, settings); // on to a quarter past
    EXPECT_NEAR(hands.minuteRotation, 90, 1e-7);
    EXPECT_NEAR(hands.hourRotation, 7.5, 1e-7);
    EXPECT_EQ(hands.rotateMin, 15);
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
