#include "reusables/ZoboLegs/FloatingTools/AlarmTime.hpp"

#include <algorithm>
#include <charconv>

namespace zobolegs {

namespace {

std::optional<int> numberOf(const std::string& text) {
    if (text.empty()) return 0;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.front() == '-') return std::nullopt;
    return value;
}

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

bool AlarmTime::matches(int hours, int minutes) const {
    const auto number = numberOf(hour);
    const bool hourMatches = std::to_string(hours) == hour || (number && hours - 12 == *number);
    return hourMatches && std::to_string(minutes) == minute;
}

bool AlarmWatch::due(const AlarmTime& alarm, const runtime::LocalDateTime& now, double steadyMs) {
    const std::int64_t local = runtime::localSecondsOf(now);
    // The first reading of an arming rings only within second 0, as if the reading before were a
    // second earlier.
    const Reading previous = last_.value_or(Reading{local - 1, steadyMs});
    last_ = Reading{local, steadyMs};
    if (local <= previous.localSeconds) return false;
    const double steadySeconds = (steadyMs - previous.steadyMs) / 1000;
    const bool clockChanged =
        static_cast<double>(local - previous.localSeconds) > steadySeconds + CLOCK_CHANGE_SECONDS;
    // The minutes begun since the previous reading, newest first; after a whole day every minute has
    // come round, so no more are looked at.
    constexpr std::int64_t DAY_MINUTES = 24 * 60;
    const std::int64_t newest = floorDiv(local, 60);
    const std::int64_t oldest = std::max(floorDiv(previous.localSeconds, 60) + 1, newest - DAY_MINUTES + 1);
    for (std::int64_t minute = newest; minute >= oldest; --minute) {
        const std::int64_t inDay = minute - floorDiv(minute, DAY_MINUTES) * DAY_MINUTES;
        if (!alarm.matches(static_cast<int>(inDay / 60), static_cast<int>(inDay % 60))) continue;
        return clockChanged || minute == newest;
    }
    return false;
}

} // namespace zobolegs
