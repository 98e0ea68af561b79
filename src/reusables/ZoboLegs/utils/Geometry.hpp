#pragma once

#include "runtime/display/Geometry.hpp"

namespace runtime {
class DisplayObject;
}

namespace zobolegs {

// Plane geometry of the clock hands and of drag and drop. Three conventions meet here:
// - points: display points, y downwards;
// - mathematical angles: radians, counter-clockwise on screen, y taken upwards;
// - display rotations: degrees, clockwise on screen.
// Converting between the last two flips the sign (+90° display is −π/2).
struct Geometry {
    static double getDistance(runtime::Point p1, runtime::Point p2);
    // The direction in which p1 lies as seen from p2, in (π/2, 5π/2]: 5π/2 straight above, 3π/2 straight
    // below, π when the points coincide. Not normalised.
    static double getAngle(runtime::Point p1, runtime::Point p2);
    // Adds one turn to a negative angle, then takes the remainder of one above 2π: [0, 2π] for angles from
    // −2π up; exactly 2π stays 2π.
    static double normalizeAngle(double radians);
    static double radianToDegrees(double radians);
    static double degreesToRadian(double degrees);
    // The signed turn of at most half a turn from `start` to `target` (both within one turn), positive
    // counter-clockwise; exactly half a turn is +π when start > target and −π otherwise.
    static double getAnglesShortestTravel(double start, double target);
    // `matrix` turned clockwise on screen by whole degrees (a fraction is dropped towards zero) about
    // `pivot`, given in the coordinates the matrix maps into.
    static runtime::Matrix rotatedAbout(const runtime::Matrix& matrix, double degrees, runtime::Point pivot);
    // Turns the object about a pivot in its parent's coordinates.
    static void rotateObject(runtime::DisplayObject& object, double degrees, runtime::Point pivot);
};

} // namespace zobolegs
