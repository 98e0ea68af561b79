#pragma once

#include <string>

namespace clockhands {

// The arithmetic of the analog clock that the child sets by dragging the minute hand by its tip, shared
// by every module with such a clock: where the minute hand points for a pointer position, the optional
// snapping to 5-minute marks, how far the hour hand follows, the two readings and the digital display.
// Nothing here touches the display: a module reads the hands' rotations from its clips, moves the hands
// through `ClockHands` and writes the rotations and the text back.
//
// Rotations are in degrees, clockwise, 0 pointing at 12, as the display tree holds them: within
// (−180, 180], a value outside brought in by whole turns. Every rule reads that held value, so the
// values here are held after every step exactly as the clips would hold them.

// The settings in which the modules differ.
struct HandSettings {
    bool minuteSnapping = false;        // after each move the minute hand stands on a 5-minute mark
    bool resetAtExerciseStart = true;   // a new exercise puts both hands on 12 and the display on 12:00
    double previousAngleAfterReset = 0; // NaN: the first move of an exercise does not turn the hour hand
    bool digitalDisplay = true;         // the display is rewritten after every move
    bool twelveForZeroHour = false;     // an hour reading of 0 is stored as 12
};

// A rotation brought into (−180, 180], as a clip holds it.
double heldRotation(double degrees);

// The hour (0 to 12; 12 only for a rotation on 12) and the minute (0 to 59) a held
// rotation shows. The fraction is dropped, so a hand short of a mark reads the mark before it; a hand
// within a millionth of a degree of a mark (what summing many moves leaves) reads the mark.
int hourReading(double hourRotation);
int minuteReading(double minuteRotation);

// The held rotation of a hand pointing from its pivot at the offset (dx, dy), screen axes (y down).
// On the pivot itself it points at 9.
double rotationTowards(double dx, double dy);

// The 5-minute mark nearest to a held minute-hand rotation, held (the mark 6 as 180); a hand on a mark
// stays there: 10 → 0, 30 → 30, 175 → 180, −170 → 180, −160 → −150.
double snappedToMark(double minuteRotation);

// How far the hour hand turns, in degrees clockwise, while the minute hand goes from one held rotation
// to the next by the shorter way round: one twelfth of that turn. Exactly half a turn counts as
// clockwise when the earlier position, measured counter-clockwise from 12, is the smaller angle.
double hourHandTurn(double previousMinuteRotation, double currentMinuteRotation);

// The digital display: "hh:mm", the hour 12 for a reading of 0, a leading zero below 10 (03:05, 11:40).
std::string displayedTime(int hourReading, int minuteReading);

// The two hands of one clock and what the last move read from them.
struct ClockHands {
    double minuteRotation = 0;           // the minute hand, `theArrow`
    double hourRotation = 0;             // the hour hand, `mc2`
    double previousMinuteArrowAngle = 0; // the minute hand after the last move; NaN: measure no travel
    int rotateOra = 0;                   // hour reading of the last move (0 to 12)
    int rotateMin = 0;                   // minute reading of the last move (0 to 59)

    // A new exercise: the hands on 12 where the settings reset them, and the previous angle as they say.
    // The readings keep their values until the next move.
    void startExercise(const HandSettings& settings);

    // One pointer move while the hand is held: the minute hand towards the pointer at (dx, dy) from the
    // pivot, snapped where the settings say, the hour hand after it, then the readings.
    void move(double dx, double dy, const HandSettings& settings);

    // What the display shows for the hands as they stand.
    std::string display() const;
};

} // namespace clockhands
