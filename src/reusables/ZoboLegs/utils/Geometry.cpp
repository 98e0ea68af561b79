/*
 * Computes distances, angles and turns for points and display matrices. The functions keep no
 * state and do not normalise for one another: getAngle may return up to 5π/2, so its result needs
 * normalizeAngle before getAnglesShortestTravel, which expects both angles within one turn.
 * rotateObject only stores what rotatedAbout computes.
 */
#include "reusables/ZoboLegs/utils/Geometry.hpp"

#include "runtime/display/DisplayObject.hpp"

#include <cmath>
#include <numbers>

namespace zobolegs {

using std::numbers::pi;

double Geometry::getDistance(runtime::Point p1, runtime::Point p2) {
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    return std::sqrt(dx * dx + dy * dy);
}

double Geometry::getAngle(runtime::Point p1, runtime::Point p2) {
    const double dx = p2.x - p1.x;
    const double dy = p1.y - p2.y; // y turned upwards
    double a;
    if (dx != 0) {
        // atan covers only the right half-plane, so a negative dx needs half a turn more.
        a = std::atan(dy / dx);
        if (dx < 0) a += pi;
    } else if (dy > 0) {
        a = pi / 2;
    } else if (dy < 0) {
        a = 3 * pi / 2;
    } else {
        a = 0;
    }
    // (dx, dy) points from p1 to p2; half a turn gives the direction of p1 from p2.
    return a + pi;
}

double Geometry::normalizeAngle(double radians) {
    double a = radians;
    if (a < 0) a += 2 * pi;
    if (a > 2 * pi) a = std::fmod(a, 2 * pi);
    return a;
}

double Geometry::radianToDegrees(double radians) {
    return -radians * 180 / pi;
}

double Geometry::degreesToRadian(double degrees) {
    return -degrees * pi / 180;
}

double Geometry::getAnglesShortestTravel(double start, double target) {
    if (start > target) {
        const double d = start - target;
        return d < pi ? -d : 2 * pi - d;
    }
    // From 0.1 to 6.2 the direct way is 6.1, over π, so the result is about −0.18: a short
    // clockwise turn through zero.
    const double d = target - start;
    return d < pi ? d : -(2 * pi - d);
}

runtime::Matrix Geometry::rotatedAbout(const runtime::Matrix& matrix, double degrees, runtime::Point pivot) {
    // Whole degrees only: a turn of 0.9 becomes 0, so repeated small steps never add up.
    const double q = std::trunc(degrees) * pi / 180;
    const double c = std::cos(q), s = std::sin(q);
    const runtime::Matrix toPivot{1, 0, 0, 1, -pivot.x, -pivot.y};
    const runtime::Matrix turn{c, s, -s, c, 0, 0};
    const runtime::Matrix back{1, 0, 0, 1, pivot.x, pivot.y};
    return back * turn * toPivot * matrix;
}

void Geometry::rotateObject(runtime::DisplayObject& object, double degrees, runtime::Point pivot) {
    object.setMatrix(rotatedAbout(object.matrix(), degrees, pivot));
}

} // namespace zobolegs
