/*
 * Checks the services that reach outside the program: opening addresses, printing, starting
 * processes, and the application's exit, screen, idle mode and clock. The browser and printing
 * tests hand in a RecordingSpawner, so they examine the exact command line and choose the outcome
 * without starting anything. SystemProcessSpawner is then run against real commands, and NativeApp
 * is tested through handlers and a date source that the tests install.
 */
#include "ServiceTestSupport.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/Printing.hpp"
#include "runtime/services/SystemBrowser.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace runtime;

namespace {

// Stands in for real processes: both ways of starting note the arguments and return a preset
// answer, so a test can play a missing browser or a refusing printer.
class RecordingSpawner : public ProcessSpawner {
public:
    std::vector<std::vector<std::string>> calls;
    bool canStart = true;
    // Empty means the command could not be run at all, which differs from a run that ended with a
    // non-zero status.
    std::optional<int> exitStatus = 0;
    bool start(const std::vector<std::string>& argv) override {
        calls.push_back(argv);
        return canStart;
    }
    std::optional<int> run(const std::vector<std::string>& argv) override {
        calls.push_back(argv);
        return exitStatus;
    }
};

TEST(SystemBrowser, OpensOnlyWebMailAndFileAddressesWithAFixedCommand) {
    DebugLines debug;
    RecordingSpawner spawner;
    for (const std::string& good : std::vector<std::string>{"https://example.org/a?b=1", "HTTP://example.org",
                                                            "mailto:someone@example.org",
                                                            "file:///home/u/data/html/boards/board1.html"}) {
        // Each address starts from an empty record, so the comparison below also proves that
        // exactly one command was started.
        spawner.calls.clear();
        EXPECT_TRUE(openInBrowser(good, spawner)) << good;
        EXPECT_EQ(spawner.calls, (std::vector<std::vector<std::string>>{{"xdg-open", good}})) << good;
    }
    // The last accepted address left a call behind, which would spoil the check that refused ones
    // start nothing.
    spawner.calls.clear();
    for (const std::string& bad :
         std::vector<std::string>{"", "example.org", "javascript:alert(1)", "ftp://example.org",
                                  "http:/example.org", "https://", "https:///path", "https://a b",
                                  "https://a\nb", "file:relative", "-x", "mailto:", "data:text/html,x"})
        EXPECT_FALSE(openInBrowser(bad, spawner)) << bad;
    EXPECT_TRUE(spawner.calls.empty());
    EXPECT_TRUE(debug.any("refused"));

    spawner.canStart = false;
    EXPECT_FALSE(openInBrowser("https://example.org", spawner)) << "a browser that cannot start";
}

TEST(Printing, SendsOnlyPdfFilesAndReportsTheAnswer) {
    TempFolder temp;
    DebugLines debug;
    RecordingSpawner spawner;
    const std::string pdf = temp / "-board.pdf";
    TempFolder::write(pdf, "%PDF-1.4\n...");
    // The name ends in .pdf but the content does not begin as a PDF, so the extension alone must
    // not be enough.
    TempFolder::write(temp / "fake.pdf", "<html>");

    EXPECT_EQ(printPdfFile(temp / "missing.pdf", spawner), PrintResult::NotAPdf);
    EXPECT_EQ(printPdfFile(temp / "fake.pdf", spawner), PrintResult::NotAPdf);
    // The folder itself exists, yet it is not a file that can be printed.
    EXPECT_EQ(printPdfFile(temp.path(), spawner), PrintResult::NotAPdf);
    EXPECT_EQ(printPdfFile("", spawner), PrintResult::NotAPdf);
    EXPECT_TRUE(spawner.calls.empty());

    EXPECT_EQ(printPdfFile(pdf, spawner), PrintResult::Sent);
    // The -- ends lp's options, so whatever follows is taken as a file name even if it begins with
    // a dash.
    EXPECT_EQ(spawner.calls, (std::vector<std::vector<std::string>>{{"lp", "--", pdf}}));
    spawner.exitStatus = 1;
    EXPECT_EQ(printPdfFile(pdf, spawner), PrintResult::PrinterRefused);
    spawner.exitStatus = std::nullopt;
    EXPECT_EQ(printPdfFile(pdf, spawner), PrintResult::NoPrintCommand);
    EXPECT_TRUE(debug.any("no printer took the job"));
}

TEST(SystemProcessSpawner, RunsProgramsWithoutAShellAndReportsTheirStatus) {
    DebugLines debug;
    SystemProcessSpawner spawner;
    EXPECT_EQ(spawner.run({"true"}), 0);
    EXPECT_EQ(spawner.run({"sh", "-c", "exit 3"}), 3);
    // A shell would end the command at an unquoted semicolon; here test must receive both operands
    // whole and find them equal.
    EXPECT_EQ(spawner.run({"test", "a;b", "=", "a;b"}), 0) << "arguments reach the program as they are";
    EXPECT_FALSE(spawner.run({"no-such-program-for-tikolo"}).has_value());
    EXPECT_FALSE(spawner.start({"no-such-program-for-tikolo"}));
    // An empty argument list names no program and yields no status, just like a program that is
    // not found.
    EXPECT_FALSE(spawner.run({}).has_value());
    EXPECT_TRUE(spawner.start({"true"}));
}

TEST(NativeApp, ExitGoesThroughTheInstalledHandler) {
    NativeApp app;
    int exitedWith = -1;
    // The handler only notes the code, so the test process goes on running after exit.
    app.setExitHandler([&](int code) { exitedWith = code; });
    app.exit(3);
    EXPECT_EQ(exitedWith, 3);

    EXPECT_EQ(app.screenWidth(), 800);
    EXPECT_EQ(app.screenHeight(), 600);
    app.setScreenSize(1920, 1080);
    EXPECT_EQ(app.screenWidth(), 1920);
    EXPECT_THROW(app.setScreenSize(0, 10), Error);

    std::vector<NativeApp::IdleMode> changes;
    app.setIdleModeHandler([&](NativeApp::IdleMode m) { changes.push_back(m); });
    // Normal is the mode already in force, so setting it tells the handler nothing and KeepAwake
    // is the only entry.
    app.setIdleMode(NativeApp::IdleMode::Normal);
    app.setIdleMode(NativeApp::IdleMode::KeepAwake);
    EXPECT_EQ(changes, std::vector<NativeApp::IdleMode>{NativeApp::IdleMode::KeepAwake})
        << "only changes are told";

    EXPECT_TRUE(NativeApp::hostOsName().starts_with("Linux"));
}

TEST(NativeApp, DateAndTimeComeFromTheSystemOrAnInjectedSource) {
    NativeApp app;
    const LocalDateTime fixed{2024, 2, 29, 23, 59, 58, 4};
    app.setDateTimeSource([&] { return fixed; });
    EXPECT_EQ(app.now(), fixed);

    // The system's time, read in UTC so that it can be checked against the standard library's calendar.
    app.setDateTimeSource({});
    const char* tz = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards tz
    // serves only to tell whether the variable was set, so that an unset one is removed again and
    // not left empty.
    const std::string savedTz = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // system_clock counts in UTC, so rounding down to days gives the UTC date.
    const auto before = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const LocalDateTime now = app.now();
    if (tz)
        ::setenv("TZ", savedTz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    const std::chrono::year_month_day date{before};
    // The clock was read earlier for the expected date. A time of exactly 00:00:00 may already
    // belong to the next day, so the dates are not compared then.
    if (now.hours == 0 && now.minutes == 0 && now.seconds == 0) GTEST_SKIP() << "read across midnight";
    EXPECT_EQ(now.year, static_cast<int>(date.year()));
    EXPECT_EQ(now.month, static_cast<int>(static_cast<unsigned>(date.month())));
    EXPECT_EQ(now.day, static_cast<int>(static_cast<unsigned>(date.day())));
    // c_encoding counts from Sunday as 0 to Saturday as 6.
    EXPECT_EQ(now.weekday, static_cast<int>(std::chrono::weekday{before}.c_encoding()));
}

} // namespace
