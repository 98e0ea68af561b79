#include "specialized/clockHands/DraggableHands.hpp"

#include "reusables/ZoboLegs/utils/Geometry.hpp"

#include <cmath>
#include <numbers>

namespace clockhands {

using zobolegs::Geometry;

double heldRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

namespace {

// Turns summed over many moves land a hair short of a mark (59.999…° for 60°). A hand that close to a
// mark stands on it: the margin is far under the half degree an hour hand turns in a minute, so it
// never moves a reading past a mark the hand has not reached.
constexpr double READING_TOLERANCE = 1e-6;

} // namespace

int hourReading(double hourRotation) {
    // On 12 either side of it reads 12, as a hand exactly on it does.
    const double h = hourRotation > READING_TOLERANCE ? hourRotation : 360 + hourRotation;
    return static_cast<int>((h + READING_TOLERANCE) / 30);
}

int minuteReading(double minuteRotation) {
    const double m = minuteRotation > 0 ? minuteRotation : 360 + minuteRotation;
    const int minute = static_cast<int>((m + READING_TOLERANCE) / 30 * 5);
    return minute == 60 ? 0 : minute;
}

double rotationTowards(double dx, double dy) {
    const double a = Geometry::getAngle({dx, dy}, {0, 0});
    return heldRotation(90 - a * 360 / (2 * std::numbers::pi));
}

double snappedToMark(double minuteRotation) {
    return heldRotation(std::round(minuteRotation / 30) * 30);
}

double hourHandTurn(double previousMinuteRotation, double currentMinuteRotation) {
    const double cur = Geometry::normalizeAngle(Geometry::degreesToRadian(currentMinuteRotation));
    const double prev = Geometry::normalizeAngle(Geometry::degreesToRadian(previousMinuteRotation));
    return -Geometry::getAnglesShortestTravel(prev, cur) * 30 / (2 * std::numbers::pi);
}

std::string displayedTime(int hourReading, int minuteReading) {
    const auto twoDigits = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return (hourReading == 0 ? "12" : twoDigits(hourReading)) + ":" + twoDigits(minuteReading);
}

void ClockHands::startExercise(const HandSettings& settings) {
    if (settings.resetAtExerciseStart) {
        minuteRotation = 0;
        hourRotation = 0;
    }
    previousMinuteArrowAngle = settings.previousAngleAfterReset;
}

void ClockHands::move(double dx, double dy, const HandSettings& settings) {
    minuteRotation = rotationTowards(dx, dy);
    if (settings.minuteSnapping) minuteRotation = heldRotation(snappedToMark(minuteRotation));
    if (std::isnan(previousMinuteArrowAngle)) previousMinuteArrowAngle = minuteRotation;
    hourRotation = heldRotation(hourRotation + hourHandTurn(previousMinuteArrowAngle, minuteRotation));
    previousMinuteArrowAngle = minuteRotation;
    const int hour = hourReading(hourRotation);
    rotateOra = hour == 0 && settings.twelveForZeroHour ? 12 : hour;
    rotateMin = minuteReading(minuteRotation);
}

std::string ClockHands::display() const {
    return displayedTime(hourReading(hourRotation), minuteReading(minuteRotation));
}

} // namespace clockhands
