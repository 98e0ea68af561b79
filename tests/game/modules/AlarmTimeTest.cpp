/*
 * Checks an alarm on two levels: whether the hour and minute texts of an AlarmTime match a clock
 * time, and whether an AlarmWatch reports that alarm as due while readings come in. Both are
 * driven by tables. Readings go through one watch in order, because its answer depends on the
 * reading before as well as on the present one.
 */
#include "reusables/ZoboLegs/FloatingTools/AlarmTime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zobolegs::AlarmTime;
using zobolegs::AlarmWatch;

namespace {

TEST(AlarmTime, HourMatchesAsWrittenOrTwelveLessAndMinuteOnlyAsWritten) {
    struct Case {
        const char *hour, *minute;
        std::vector<std::pair<int, int>> rings, silent;
    };
    // The rows fit a clock hour compared as text, and the same hour less twelve compared as a
    // number. At 19:30 the second form gives 19 - 12 = 7, so both "7" and "07" ring, but at 7:30
    // only "7" does. The "-5" row guards the morning, where 7 - 12 = -5 must not count.
    const Case cases[] = {
        {"7", "30", {{7, 30}, {19, 30}}, {{7, 31}, {17, 30}}},
        {"19", "30", {{19, 30}}, {{7, 30}}},
        {"12", "0", {{12, 0}}, {{0, 0}}},
        {"0", "5", {{0, 5}, {12, 5}}, {{0, 50}}},
        {"07", "30", {{19, 30}}, {{7, 30}}},
        {"7", "05", {}, {{7, 5}, {19, 5}}},
        {"", "30", {{12, 30}}, {{0, 30}}},
        {"7", "", {}, {{7, 0}, {19, 0}}},
        {"25", "0", {}, {{1, 0}, {13, 0}}},
        {"a", "30", {}, {{0, 30}, {12, 30}}},
        {"-5", "30", {}, {{7, 30}}},
    };
    for (const auto& c : cases) {
        const AlarmTime alarm{c.hour, c.minute};
        for (const auto& [h, m] : c.rings)
            EXPECT_TRUE(alarm.matches(h, m))
                << '"' << c.hour << "\":\"" << c.minute << "\" at " << h << ":" << m;
        for (const auto& [h, m] : c.silent)
            EXPECT_FALSE(alarm.matches(h, m))
                << '"' << c.hour << "\":\"" << c.minute << "\" at " << h << ":" << m;
    }
}

// Readings of the local time with the steady clock beside them, and whether each rings.
struct Reading {
    int hours, minutes, seconds;
    double steadyMs;
    bool rings;
};

// One watch serves the whole list, so a row can't be moved or dropped without changing what the
// later ones mean. The date is fixed.
void expectRings(const AlarmTime& alarm, const std::string& what, const std::vector<Reading>& readings) {
    AlarmWatch watch;
    for (const auto& r : readings) {
        const runtime::LocalDateTime now{2026, 3, 29, r.hours, r.minutes, r.seconds, 0};
        EXPECT_EQ(watch.due(alarm, now, r.steadyMs), r.rings)
            << what << ": at " << r.hours << ":" << r.minutes << ":" << r.seconds;
    }
}

TEST(AlarmWatch, RingsOnceAtTheFirstReadingOfTheMinuteWhateverTheClockDoes) {
    const AlarmTime at730{"7", "30"};
    expectRings(at730, "frames across second 0",
                {{7, 29, 59, 0, false},
                 {7, 29, 59, 960, false},
                 {7, 30, 0, 1000, true},
                 {7, 30, 0, 1040, false},
                 {7, 30, 1, 2000, false}});
    expectRings(at730, "armed within second 0", {{7, 30, 0, 0, true}});
    expectRings(at730, "armed later in the minute", {{7, 30, 20, 0, false}, {7, 30, 21, 1000, false}});
    expectRings(at730, "a frame that misses second 0", {{7, 29, 59, 0, false}, {7, 30, 1, 2200, true}});
    // Here the steady clock confirms two real minutes went by, so the alarm is missed. In the next
    // list the local time leaps an hour within 1000 steady ms, and the skipped alarm rings.
    expectRings(at730, "no reading for the whole minute (in the background)",
                {{7, 29, 0, 0, false}, {7, 31, 0, 120000, false}});
    expectRings(at730, "the clock set forward over the time",
                {{7, 29, 50, 0, false}, {8, 29, 51, 1000, true}, {8, 29, 52, 2000, false}});
    expectRings(at730, "the clock set back: nothing until the minute comes again",
                {{7, 31, 0, 0, false}, {7, 29, 59, 1000, false}, {7, 30, 0, 2000, true}});
    expectRings(at730, "the clock set back within the minute",
                {{7, 30, 40, 0, false}, {7, 30, 10, 1000, false}, {7, 30, 11, 2000, false}});
    expectRings(AlarmTime{"2", "30"}, "summer time skips the hour of the alarm",
                {{1, 59, 59, 0, false}, {3, 0, 0, 1000, true}});
    // From 2:00:00 to 2:30:00 the steady clock runs 1801000 - 1000 = 1800000 ms, the full half
    // hour.
    expectRings(AlarmTime{"2", "30"}, "winter time repeats the hour",
                {{2, 59, 59, 0, false}, {2, 0, 0, 1000, false}, {2, 30, 0, 1801000, true}});
}

TEST(AlarmWatch, AResetReadingStartsAfresh) {
    const AlarmTime alarm{"7", "30"};
    AlarmWatch watch;
    EXPECT_FALSE(watch.due(alarm, {2026, 3, 29, 7, 29, 59, 0}, 0));
    watch.reset();
    // After the reset the reading before is unknown: only second 0 itself rings.
    EXPECT_FALSE(watch.due(alarm, {2026, 3, 29, 7, 30, 1, 0}, 2000));
}

} // namespace
