#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace runtime {

class Clock;

// The local calendar time, as the device's clock and time zone give it.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1 = January … 12
    int day = 1;   // 1 … 31
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int weekday = 4; // 0 = Sunday … 6 = Saturday
    bool operator==(const LocalDateTime&) const = default;
};

using DateTimeSource = std::function<LocalDateTime()>;

// The system's local time now, in the time zone the system has now (a zone changed while the program
// runs is seen on the next reading).
LocalDateTime systemLocalDateTime();

// The calendar fields as a count of seconds since 1970-01-01 00:00:00 of the same calendar, read as if
// the fields were UTC: two local times compare and subtract by it, and a change of the clock or the time
// zone shows as a jump of the count.
std::int64_t localSecondsOf(const LocalDateTime& time);
// The calendar fields of such a count (weekday included).
LocalDateTime localDateTimeAt(std::int64_t localSeconds);
// "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T); nothing for a text that is not a real date and time.
std::optional<LocalDateTime> parseLocalDateTime(const std::string& text);
// A local time that starts at `start` and runs on with `clock` (a headless run on its virtual clock, a
// test): whole seconds of the clock's milliseconds are added to it. The clock must outlive the source.
DateTimeSource dateTimeFollowing(const Clock& clock, LocalDateTime start);

// What the native application offers the program: exit, the screen's size, the date and time, the idle
// mode and the host's name. The event loop installs the exit handler so that a requested exit shuts the
// backend down cleanly; without one, exit ends the process at once.
class NativeApp {
public:
    enum class IdleMode { Normal, KeepAwake };

    static constexpr int DEFAULT_SCREEN_WIDTH = 800;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 600;

    void exit(int code);
    void setExitHandler(std::function<void(int code)> handler) { exitHandler_ = std::move(handler); }

    // Pixels of the screen the program shows on; the backend sets them.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    // The window system's id of the program's window (an X11 window id), 0 while there is none; a
    // web view shown over the game is placed inside it.
    unsigned long windowHandle() const { return windowHandle_; }
    void setWindowHandle(unsigned long handle) { windowHandle_ = handle; }

    LocalDateTime now() const { return dateTime_ ? dateTime_() : systemLocalDateTime(); }
    // An empty source goes back to the system's time.
    void setDateTimeSource(DateTimeSource source) {
        dateTime_ = std::move(source);
        untilNextSecond_ = {};
    }
    // A local time that starts at `start` and runs on with `clock` (see dateTimeFollowing).
    void followClock(const Clock& clock, LocalDateTime start);
    // Milliseconds until now()'s seconds next change (a clock drawn once a second reads the time
    // then); nothing for a source whose seconds may change at any time.
    std::optional<double> msUntilNextSecond() const;

    // Normal lets the device dim and sleep the screen as its settings say; the backend follows the flag.
    IdleMode idleMode() const { return idleMode_; }
    void setIdleMode(IdleMode mode);
    void setIdleModeHandler(std::function<void(IdleMode)> handler) { idleModeHandler_ = std::move(handler); }

    // The host operating system's name, its first word the system's name ("Linux ...").
    static std::string hostOsName();

private:
    std::function<void(int)> exitHandler_;
    int screenWidth_ = DEFAULT_SCREEN_WIDTH;
    int screenHeight_ = DEFAULT_SCREEN_HEIGHT;
    unsigned long windowHandle_ = 0;
    DateTimeSource dateTime_;
    std::function<double()> untilNextSecond_;
    IdleMode idleMode_ = IdleMode::Normal;
    std::function<void(IdleMode)> idleModeHandler_;
};

} // namespace runtime
