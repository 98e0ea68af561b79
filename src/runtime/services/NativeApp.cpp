/*
 * Gives the program its exit, screen size, calendar time and idle mode, with handlers through
 * which a backend can step in. Time comes from the system or from a replaceable source. Calendar
 * fields are turned into a plain count of seconds and back, which lets a source run on from a
 * chosen start by simple addition.
 */
#include "runtime/services/NativeApp.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/time/Clock.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/utsname.h>

namespace runtime {

LocalDateTime systemLocalDateTime() {
    const std::time_t now = std::time(nullptr);
    // localtime_r alone keeps the zone it first read; tzset looks again (a cheap check when unchanged).
    ::tzset();
    std::tm local{};
    ::localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min,         local.tm_sec,     local.tm_wday};
}

std::int64_t localSecondsOf(const LocalDateTime& time) {
    using namespace std::chrono;
    const sys_days date{year{time.year} / time.month / time.day};
    // 1970-01-02 00:00:01 gives 1 * 86400 + 1 = 86401.
    return date.time_since_epoch().count() * 86400LL + time.hours * 3600LL + time.minutes * 60LL +
           time.seconds;
}

LocalDateTime localDateTimeAt(std::int64_t localSeconds) {
    using namespace std::chrono;
    // Rounds down, not toward zero, so times before 1970 work: -1 gives day -1 and second 86399,
    // which is 1969-12-31 23:59:59.
    const auto days = static_cast<int>(std::floor(static_cast<double>(localSeconds) / 86400.0));
    const std::int64_t inDay = localSeconds - days * 86400LL;
    const sys_days date{std::chrono::days{days}};
    const year_month_day ymd{date};
    return LocalDateTime{static_cast<int>(ymd.year()),
                         static_cast<int>(static_cast<unsigned>(ymd.month())),
                         static_cast<int>(static_cast<unsigned>(ymd.day())),
                         static_cast<int>(inDay / 3600),
                         static_cast<int>(inDay / 60 % 60),
                         static_cast<int>(inDay % 60),
                         static_cast<int>(weekday{date}.c_encoding())};
}

std::optional<LocalDateTime> parseLocalDateTime(const std::string& text) {
    LocalDateTime t;
    char separator = 0;
    int consumed = 0;
    // %n is not counted among the seven conversions; comparing it with the text's length refuses
    // anything after the seconds.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &separator,
                    &t.hours, &t.minutes, &t.seconds, &consumed) != 7 ||
        static_cast<std::size_t>(consumed) != text.size() || (separator != 'T' && separator != ' '))
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                              day{static_cast<unsigned>(t.day)}};
    // date.ok() knows the month lengths and leap years, so 2024-02-30 is refused.
    if (!date.ok() || t.hours < 0 || t.hours > 23 || t.minutes < 0 || t.minutes > 59 || t.seconds < 0 ||
        t.seconds > 59)
        return std::nullopt;
    // The round trip fills in the weekday, which the text lacks: 2024-02-29 gets 4, Thursday.
    return localDateTimeAt(localSecondsOf(t));
}

DateTimeSource dateTimeFollowing(const Clock& clock, LocalDateTime start) {
    const std::int64_t startSeconds = localSecondsOf(start);
    const double startMs = clock.nowMs();
    return [&clock, startSeconds, startMs] {
        // Only whole seconds count: 1999 ms after the start adds 1.
        const auto elapsed = static_cast<std::int64_t>(std::floor((clock.nowMs() - startMs) / 1000.0));
        return localDateTimeAt(startSeconds + elapsed);
    };
}

void NativeApp::followClock(const Clock& clock, LocalDateTime start) {
    const double startMs = clock.nowMs();
    dateTime_ = dateTimeFollowing(clock, start);
    // 2300 ms after the start leaves 700. Exactly on a change it gives 1000, not 0, so a timer set
    // from it does not fire again at once.
    untilNextSecond_ = [&clock, startMs] { return 1000.0 - std::fmod(clock.nowMs() - startMs, 1000.0); };
}

std::optional<double> NativeApp::msUntilNextSecond() const {
    if (untilNextSecond_) return untilNextSecond_();
    // A source set on its own does not tell when its seconds change.
    if (dateTime_) return std::nullopt;
    using namespace std::chrono;
    // Whole milliseconds into the second, rounded down: the wait ends at the change or just after it.
    const auto intoSecond =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
    return 1000.0 - double(intoSecond);
}

void NativeApp::exit(int code) {
    // With a handler installed this call returns, so the caller's next statements still run.
    if (exitHandler_) {
        exitHandler_(code);
        return;
    }
    std::exit(code);
}

void NativeApp::setScreenSize(int width, int height) {
    // Checked before either field is set, so a refused size leaves the old one whole.
    if (width <= 0 || height <= 0)
        throw Error("NativeApp.setScreenSize: the size " + std::to_string(width) + " x " +
                    std::to_string(height) + " is not positive");
    screenWidth_ = width;
    screenHeight_ = height;
}

void NativeApp::setIdleMode(IdleMode mode) {
    if (mode == idleMode_) return;
    // Stored before the call, so a handler that asks idleMode() sees the new mode.
    idleMode_ = mode;
    if (idleModeHandler_) idleModeHandler_(mode);
}

std::string NativeApp::hostOsName() {
    utsname names{};
    if (::uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

} // namespace runtime
