#pragma once

#include "runtime/services/NativeApp.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace zobolegs {

// The armed alarm as the live clock stores it: the hour and the minute texts the child typed, a leading
// "0" taken off.
struct AlarmTime {
    std::string hour;
    std::string minute;

    // The hour matches h (0 to 23) when its text is h written without leading zeros, or when its number
    // is h − 12 (the empty text counts as 0; a text that is not a whole decimal number never matches
    // that way). The minute matches m when its text is m written without leading zeros.
    bool matches(int hours, int minutes) const;
};

// When an armed alarm rings, told one reading of the local time at a time (with the program's steady
// clock beside it): at the first reading in a matching minute that follows a reading from before it, so
// a frame that misses second 0 still rings and a second reading of the minute does not ring again. A
// program that saw no reading for the whole minute (put in the background) does not ring late; a local
// time that jumps forward further than the steady clock ran (the time set forward, another time zone,
// summer time) rings for a matching minute it jumped over; one set back rings nothing until it reaches
// a matching minute again.
class AlarmWatch {
public:
    bool due(const AlarmTime& alarm, const runtime::LocalDateTime& now, double steadyMs);
    // The next reading starts afresh (the alarm armed, disarmed or rung): it rings only when it falls in
    // second 0 of a matching minute.
    void reset() { last_.reset(); }

    // A jump of the local time this much beyond the steady clock's is a change of the clock, not a gap.
    static constexpr double CLOCK_CHANGE_SECONDS = 2;

private:
    struct Reading {
        std::int64_t localSeconds;
        double steadyMs;
    };
    std::optional<Reading> last_;
};

} // namespace zobolegs
