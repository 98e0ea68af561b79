/*
 * Pins down the angle conventions of Geometry, which mix two directions. On a stage where y grows
 * downwards, getAngle() measures radians counter-clockwise, while degrees and display rotations
 * turn clockwise, so conversions change the sign. The tests cover clock-hand angles,
 * normalisation, shortest turns and rotation about a pivot.
 */
#include "reusables/ZoboLegs/utils/Geometry.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace zobolegs {
namespace {

using std::numbers::pi;
// For plain radians and coordinates. Degrees get 1e-7, since they scale an error by about 57, and
// values read back from a display object get 1e-6.
constexpr double eps = 1e-9;

TEST(GeometryTest, AngleOfAPointSeenFromAnother) {
    const runtime::Point pivot{0, 0};
    struct Case {
        runtime::Point p1;
        double angle;
        double handRotation; // 90 − angle in degrees: the minute hand pointed at p1
    };
    const Case cases[] = {
        {{0, -10}, 5 * pi / 2, -360}, // straight above: twelve o'clock, and 5π/2 rather than π/2
        {{10, 0}, 2 * pi, -270},      // three o'clock
        {{0, 10}, 3 * pi / 2, -180},  // six o'clock
        {{-10, 0}, pi, -90},          // nine o'clock
        {{0, 0}, pi, -90},            // the same point
        {{10, -10}, 9 * pi / 4, -315},
        {{-10, 10}, 5 * pi / 4, -135},
    };
    for (const auto& c : cases) {
        const double angle = Geometry::getAngle(c.p1, pivot);
        EXPECT_NEAR(angle, c.angle, eps) << c.p1.x << "," << c.p1.y;
        EXPECT_NEAR(90 - angle * 180 / pi, c.handRotation, 1e-7);
        // The range excludes π/2 and includes 5π/2, so hand rotations run from -360 up to, but not
        // including, 0.
        EXPECT_GT(angle, pi / 2);
        EXPECT_LE(angle, 5 * pi / 2 + eps);
    }
    EXPECT_DOUBLE_EQ(Geometry::getDistance({0, 0}, {3, 4}), 5);
}

TEST(GeometryTest, NormalisationConversionAndShortestTurn) {
    // At most one full turn is added or taken away: -3π becomes -π and stays negative, while 2π is
    // left as it is.
    const std::pair<double, double> normalised[] = {
        {-pi / 2, 3 * pi / 2}, {5 * pi / 2, pi / 2}, {2 * pi, 2 * pi}, {-3 * pi, -pi}, {1, 1}};
    for (const auto& [in, out] : normalised)
        EXPECT_NEAR(Geometry::normalizeAngle(in), out, eps) << in;

    EXPECT_NEAR(Geometry::degreesToRadian(90), -pi / 2, eps);
    EXPECT_NEAR(Geometry::radianToDegrees(pi), -180, eps);

    // From, to and expected turn. From 0.1 to 2π - 0.1 the plain difference is about 6.08, more
    // than half a turn, so the way back of -0.2 is shorter.
    const std::tuple<double, double, double> turns[] = {
        {0.1, 2 * pi - 0.1, -0.2}, // across three o'clock, clockwise
        {2 * pi - 0.1, 0.1, 0.2},
        {pi / 2, 3 * pi / 2, -pi}, // half a turn: the sign depends on the order
        {3 * pi / 2, pi / 2, pi},
        {1, 1, 0},
        {1, 2, 1},
    };
    for (const auto& [from, to, turn] : turns)
        EXPECT_NEAR(Geometry::getAnglesShortestTravel(from, to), turn, eps) << from << " → " << to;
}

TEST(GeometryTest, RotationAboutAPivotTurnsClockwiseByWholeDegrees) {
    const runtime::Point pivot{100, 50};
    const runtime::Matrix quarter = Geometry::rotatedAbout({}, 90, pivot);
    const runtime::Point moved = quarter.apply({101, 50}); // one unit right of the pivot
    EXPECT_NEAR(moved.x, 100, eps);
    EXPECT_NEAR(moved.y, 51, eps); // one unit below it
    EXPECT_NEAR(quarter.apply(pivot).x, pivot.x, eps);

    // The fraction is cut off, not rounded: 45.9 gives the matrix of 45, not that of 46.
    const runtime::Matrix fractional = Geometry::rotatedAbout({}, 45.9, pivot);
    const runtime::Matrix whole = Geometry::rotatedAbout({}, 45, pivot);
    EXPECT_NEAR(fractional.a, whole.a, eps);
    EXPECT_NEAR(fractional.b, whole.b, eps);

    runtime::Runtime run{runtime::Runtime::TimeKind::Virtual, 1};
    auto hand = runtime::Sprite::create();
    hand->setPosition(110, 50);
    hand->setRotation(10);
    // Ten units right of the pivot becomes ten units below it, at (100, 60), and the hand's own
    // rotation grows from 10 to 100.
    Geometry::rotateObject(*hand, 90, pivot);
    EXPECT_NEAR(hand->x(), 100, 1e-6);
    EXPECT_NEAR(hand->y(), 60, 1e-6);
    EXPECT_NEAR(hand->rotation(), 100, 1e-6);
}

} // namespace
} // namespace zobolegs
