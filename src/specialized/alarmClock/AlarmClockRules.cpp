/*
 * Holds the arithmetic of the exercises, free of graphics and sound. exerciseFor() turns a level,
 * an hour and a random draw into the time asked, its sound file and its help entry; the other two
 * functions check the hands against that exercise or work out where they belong.
 */
#include "specialized/alarmClock/AlarmClockRules.hpp"

#include "specialized/clockHands/DraggableHands.hpp"

#include <cmath>

namespace alarmclock {

namespace {

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

Exercise exerciseFor(int level, int hour, double r) {
    Exercise e;
    e.ora = hour;
    const std::string h = std::to_string(hour);
    if (level == 1) {
        e.min = 0;
        e.alesSarcina = "d2_21_src2" + h + ".mp3";
        e.helpEntry = hour;
    } else if (level == 2) {
        e.min = 30;
        e.alesSarcina = "d2_22_src2" + h + ".mp3";
        e.helpEntry = hour;
    } else {
        e.q = static_cast<int>(std::floor(r * 3 + 0.5));
        e.min = 15 * e.q;
        // Four entries per hour, numbered from 1 to 48: hour 7 with q = 2 gives 4 × 6 + 2 + 1 =
        // 27.
        e.helpEntry = 4 * (hour - 1) + e.q + 1;
        e.alesSarcina = "d2_23_src2" + std::to_string(e.helpEntry) + ".mp3";
    }
    e.raspunsOra = twoDigits(e.ora);
    e.raspunsMin = twoDigits(e.min);
    return e;
}

bool isRightAnswer(double hourRotation, double minuteRotation, const Exercise& exercise) {
    // The remainder on both sides makes a reading of 0 or 12 match an asked hour of 12.
    const int hour = clockhands::hourReading(hourRotation) % 12;
    const int minute = clockhands::minuteReading(minuteRotation);
    return hour == exercise.ora % 12 && minute == exercise.min;
}

ShownAnswer shownAnswer(const Exercise& exercise) {
    // In degrees, the hour hand moves 30 an hour and half a degree a minute: 3:45 gives 90 + 22.5
    // = 112.5, and the minute hand 9 × 30 = 270.
    return {30.0 * exercise.ora + exercise.min / 2.0, exercise.min / 5.0 * 30,
            clockhands::displayedTime(exercise.ora, exercise.min)};
}

} // namespace alarmclock
