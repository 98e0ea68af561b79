#pragma once

#include <string>

namespace alarmclock {

// What one exercise of an alarm-clock level asks: the hour (1 to 12) and the minute, the spoken task and
// the help entry. Level 1 asks whole hours, level 2 half past, level 3 a quarter picked by q (0 to 3).
struct Exercise {
    int ora = 12;
    int min = 0;
    int q = 0;
    std::string raspunsOra; // two digits
    std::string raspunsMin; // two digits
    std::string alesSarcina;
    int helpEntry = 12;
};

// `r` is a uniform draw in [0, 1), used by level 3 only: q = round(r × 3), so half past and quarter past
// come up twice as often as the full hour and quarter to.
Exercise exerciseFor(int level, int hour, double r);

// Whether the hands show the time asked; 12 o'clock reads and compares as 0.
bool isRightAnswer(double hourRotation, double minuteRotation, const Exercise& exercise);

// Where the hands stand and what the display reads when the right time is shown.
struct ShownAnswer {
    double hourRotation;
    double minuteRotation;
    std::string display; // as the clock's display writes a time: "07:00", "12:30", "03:45"
};
ShownAnswer shownAnswer(const Exercise& exercise);

} // namespace alarmclock
