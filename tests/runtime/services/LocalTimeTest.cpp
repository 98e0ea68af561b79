/*
 * Checks the conversion between calendar times and a count of seconds from the start of 1970, the
 * parsing of time text, a time that follows a clock, and the system's local time. The count
 * ignores time zones: the same calendar time gives the same number everywhere.
 */
#include "runtime/services/NativeApp.hpp"
#include "runtime/time/Clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace runtime {
namespace {

TEST(LocalTime, SecondsCountRoundTripsAcrossDaysMonthsAndLeapYears) {
    // The last field of a time is its weekday, 4 for Thursday 1 January 1970. The row with -1
    // steps back over the start of the count, and the two 2024 rows lie one second apart across 29
    // February.
    const struct {
        LocalDateTime time;
        std::int64_t seconds;
    } cases[] = {
        {{1970, 1, 1, 0, 0, 0, 4}, 0},
        {{1969, 12, 31, 23, 59, 59, 3}, -1},
        {{2024, 2, 29, 23, 59, 59, 4}, 1709251199},
        {{2024, 3, 1, 0, 0, 0, 5}, 1709251200},
        {{2026, 12, 31, 23, 59, 59, 4}, 1798761599},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localSecondsOf(c.time), c.seconds) << c.seconds;
        EXPECT_EQ(localDateTimeAt(c.seconds), c.time) << c.seconds;
    }
}

TEST(LocalTime, ParsesOnlyRealDatesAndTimes) {
    // The weekday, 6 for a Saturday, is worked out from the date, as the text does not hold it.
    EXPECT_EQ(parseLocalDateTime("2026-12-26T23:59:59"), (LocalDateTime{2026, 12, 26, 23, 59, 59, 6}));
    EXPECT_EQ(parseLocalDateTime("2024-02-29 07:30:00"), (LocalDateTime{2024, 2, 29, 7, 30, 0, 4}));
    for (const std::string bad : {"2023-02-29T07:30:00", "2026-12-26T24:00:00", "2026-12-26T07:60:00",
                                  "2026-12-26", "2026-12-26T07:30:00Z", "2026-12-26x07:30:00", ""})
        EXPECT_FALSE(parseLocalDateTime(bad)) << bad;
}

TEST(LocalTime, FollowsTheClockFromItsStartInWholeSecondsOverMidnight) {
    VirtualClock clock;
    // Starting at 500 shows that time counts from the clock's reading at creation: 1499 is 999 ms
    // later and adds nothing, 2500 is 2000 ms later and adds two seconds, which crosses midnight.
    clock.set(500);
    const auto now = dateTimeFollowing(clock, {2026, 12, 31, 23, 59, 58, 4});
    EXPECT_EQ(now(), (LocalDateTime{2026, 12, 31, 23, 59, 58, 4}));
    clock.set(1499);
    EXPECT_EQ(now().seconds, 58) << "the second changes only after a whole second of the clock";
    clock.set(2500);
    EXPECT_EQ(now(), (LocalDateTime{2027, 1, 1, 0, 0, 0, 5}));
}

TEST(LocalTime, AZoneChangedWhileTheProgramRunsIsSeenOnTheNextReading) {
    const char* tz = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer.
    const std::string saved = tz ? tz : "";
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    const auto utc = localSecondsOf(systemLocalDateTime());
    // Nobody tells the C library: the reading itself looks again.
    ::setenv("TZ", "EAST-3", 1);
    const auto east = localSecondsOf(systemLocalDateTime());
    if (tz)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    // In TZ a minus sign means east of Greenwich, so EAST-3 is three hours ahead. The tolerance
    // allows for a second passing between the readings.
    EXPECT_NEAR(static_cast<double>(east - utc), 3 * 3600, 1);
}

} // namespace
} // namespace runtime
