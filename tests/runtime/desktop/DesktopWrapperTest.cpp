/*
 * Runs DesktopWrapper against real files and real child processes, kept inside a temporary folder.
 * Each test builds its own wrapper, either present or absent, and then compares the wrapper's
 * answers with what the disk or the process table shows. The ready callback goes through the
 * fixture's scheduler, so it fires only when a test calls runDue(). Child processes do not follow
 * that virtual clock, so tests that watch them poll in real time. Failures are expected as false,
 * 0 or an empty string, in some cases with a debug line as well.
 */
#include "../services/ServiceTestSupport.hpp"

#include "runtime/services/desktop/DesktopWrapper.hpp"
#include "runtime/time/Clock.hpp"
#include "runtime/time/Scheduler.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace runtime;

namespace {

class DesktopWrapperTest : public ::testing::Test {
protected:
    TempFolder temp;
    DebugLines debug;
    // Must stay above the scheduler, which is constructed from it: members are initialised in the
    // order of declaration.
    VirtualClock clock;
    Scheduler scheduler{clock};

    // None of the three paths ends with a separator, and none of the folders is created here.
    DesktopWrapperOptions folders() const { return {temp / "app", temp / "data", temp / "tmp"}; }

    // A program that notes the folder it started in, then runs for `seconds`.
    std::string program(const std::string& name, int seconds) {
        const std::string path = temp / name;
        // The marker is written to a relative path, so it lands in whatever folder the child was
        // started in. The exec makes sleep take over the shell's process id, so ending that id
        // ends the sleep too. The 0700 mode lets the script be started directly through its #!
        // line.
        TempFolder::write(path,
                          "#!/bin/sh\npwd > started-here\nexec sleep " + std::to_string(seconds) + "\n");
        ::chmod(path.c_str(), 0700);
        return path;
    }

    static ProcessLaunch launchOf(const std::string& program) {
        ProcessLaunch launch;
        launch.program = program;
        return launch;
    }

    static bool waitUntil(const std::function<bool()>& condition) {
        // Checks first and sleeps afterwards, so a condition that already holds costs no time. 400
        // rounds of 10 ms give a child at least 4 seconds before the test gives up.
        for (int i = 0; i < 400; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(DesktopWrapperTest, AnAbsentWrapperAnswersEmptyIgnoresWritesAndStillReportsReadyLater) {
    const std::string file = temp / "note.txt";
    // The file really exists, so the empty answers below come from the wrapper being absent and
    // not from a missing file.
    TempFolder::write(file, "kept");
    DesktopWrapper wrapper(DesktopWrapper::Presence::Absent, folders());
    bool exited = false;
    wrapper.setExitHandler([&] { exited = true; });

    EXPECT_EQ(wrapper.applicationFolder(), "");
    EXPECT_EQ(wrapper.applicationDataFolder(), "");
    EXPECT_EQ(wrapper.temporaryFolder(), "");
    EXPECT_FALSE(wrapper.fileExists(file));
    EXPECT_EQ(wrapper.loadTextFile(file), "");
    EXPECT_FALSE(wrapper.folderExists(temp.path()));
    EXPECT_FALSE(wrapper.saveTextFile(file, "changed"));
    EXPECT_FALSE(wrapper.makeFolder(temp / "made"));
    EXPECT_EQ(TempFolder::read(file), "kept");
    EXPECT_FALSE(std::filesystem::exists(temp / "made"));
    // The script is real and executable, so the 0 is the absent wrapper's refusal and not a failed
    // start.
    EXPECT_EQ(wrapper.launchProcess(launchOf(program("p.sh", 5))), 0);
    EXPECT_FALSE(std::filesystem::exists(temp / "started-here"));
    wrapper.exitApplication();
    EXPECT_FALSE(exited);

    int readyCalls = 0;
    wrapper.initialize(scheduler, [&] { ++readyCalls; });
    // initialize() may not call back from inside itself. The runDue() below delivers the call
    // without the clock being moved.
    EXPECT_EQ(readyCalls, 0) << "ready is reported on a later turn";
    scheduler.runDue();
    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(wrapper.ready());
}

TEST_F(DesktopWrapperTest, FoldersEndWithOneSeparatorAndDefaultToTheExecutableAndXdg) {
    // One folder is given with its separator and one without; both must come out with exactly one.
    DesktopWrapper given(DesktopWrapper::Presence::Present, {temp / "app/", temp / "data", ""});
    EXPECT_EQ(given.applicationFolder(), temp / "app/");
    EXPECT_EQ(given.applicationDataFolder(), temp / "data/");

    DesktopWrapper defaults(DesktopWrapper::Presence::Present);
    // Linux keeps a link to the running program here. Cutting after the last slash keeps the
    // slash, so /a/b/test gives /a/b/.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(defaults.applicationFolder(), exe.substr(0, exe.rfind('/') + 1));
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text that getenv returned. The pointer itself is
    // later tested only for null, which tells an unset variable from an empty one.
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", (temp / "xdg").c_str(), 1);
    // The wrapper was built before the variable was set, so the constructor cannot have fixed the
    // folder. This is an EXPECT so that a mismatch still reaches the code that restores the
    // variable for the rest of the process.
    EXPECT_EQ(defaults.applicationDataFolder(), temp / "xdg/");
    if (before)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(DesktopWrapperTest, FilesAndFoldersAcceptEitherSeparatorAndReportNoErrors) {
    DesktopWrapper wrapper(DesktopWrapper::Presence::Present, folders());
    // Two levels below the temporary folder, neither of which exists yet, so the parent has to be
    // made first.
    const std::string folder = temp.path() + "\\Korvalo\\ZoboTap - Tikolo";
    EXPECT_FALSE(wrapper.folderExists(folder));
    EXPECT_FALSE(wrapper.makeFolder(folder + "\\deeper\\still")) << "one folder at a time";
    EXPECT_TRUE(debug.any("makeFolder"));
    ASSERT_TRUE(wrapper.makeFolder(temp.path() + "\\Korvalo"));
    ASSERT_TRUE(wrapper.makeFolder(folder));
    EXPECT_TRUE(wrapper.makeFolder(folder)) << "an existing folder is fine";
    EXPECT_TRUE(wrapper.folderExists(temp / "Korvalo/ZoboTap - Tikolo"));

    const std::string file = folder + "\\playingHistory.txt";
    EXPECT_FALSE(wrapper.fileExists(file));
    EXPECT_EQ(wrapper.loadTextFile(file), "");
    EXPECT_TRUE(debug.any("loadTextFile"));
    ASSERT_TRUE(wrapper.saveTextFile(file, "first"));
    // A second save replaces the text; appending would read back as "firstsecond".
    ASSERT_TRUE(wrapper.saveTextFile(file, "second"));
    EXPECT_TRUE(wrapper.fileExists(temp / "Korvalo/ZoboTap - Tikolo/playingHistory.txt"));
    EXPECT_FALSE(wrapper.folderExists(file));
    EXPECT_EQ(wrapper.loadTextFile(file), "second");
    EXPECT_FALSE(wrapper.saveTextFile(temp / "missing/x.txt", "lost"));
}

// A group lands whole or not at all, whichever of its files cannot be replaced (a folder in its
// place), and leaves nothing beside them.
TEST_F(DesktopWrapperTest, ASaveGroupReplacesEveryFileOrNone) {
    struct Case {
        const char* blocked; // the file with a folder in its place, or ""
        bool lands;
    };
    for (const Case c : {Case{"", true}, Case{"a.txt", false}, Case{"b.txt", false}}) {
        SCOPED_TRACE(c.blocked);
        // A new folder for each case, so that the entry count at the end sees only this case's
        // files.
        TempFolder folder;
        DesktopWrapper wrapper(DesktopWrapper::Presence::Present, folders());
        for (const std::string name : {"a", "b"}) {
            if (name + ".txt" == c.blocked)
                std::filesystem::create_directory(folder / (name + ".txt"));
            else
                TempFolder::write(folder / (name + ".txt"), "old " + name);
        }
        const std::string a = folder / "a.txt", b = folder / "b.txt", fresh = folder / "c.txt";
        bool committed = false;
        {
            DesktopWrapper::SaveGroup group(wrapper);
            // Saves report true even for the blocked file, because inside a group they are only
            // held; the failure shows at commit(). Saving the same path twice keeps the later
            // text.
            ASSERT_TRUE(wrapper.saveTextFile(a, "new a, first"));
            ASSERT_TRUE(wrapper.saveTextFile(a, "new a"));
            ASSERT_TRUE(wrapper.saveTextFile(b, "new b"));
            ASSERT_TRUE(wrapper.saveTextFile(fresh, "new c"));
            EXPECT_EQ(wrapper.loadTextFile(a), "new a") << "a held file reads as held";
            EXPECT_EQ(wrapper.readTextFile(b, 100).bytes, "new b");
            EXPECT_TRUE(wrapper.fileExists(fresh));
            EXPECT_FALSE(std::filesystem::exists(folder / "c.txt")) << "nothing is written before the commit";
            committed = group.commit();
        }
        EXPECT_EQ(committed, c.lands);
        // The blocked name is a folder and has no text to compare. With b.txt blocked, a.txt must
        // still read "old a", although that file on its own could have been replaced.
        for (const std::string name : {"a", "b"})
            if (name + ".txt" != c.blocked)
                EXPECT_EQ(TempFolder::read(folder / (name + ".txt")), (c.lands ? "new " : "old ") + name);
        EXPECT_EQ(std::filesystem::exists(folder / "c.txt"), c.lands);
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
            ++entries;
        // A commit that lands leaves a, b and c. A failed one leaves the remaining old file and
        // the blocking folder, which makes 2.
        EXPECT_EQ(entries, c.lands ? 3 : 2) << "no temporary or kept file is left";
    }
    DesktopWrapper wrapper(DesktopWrapper::Presence::Present, folders());
    {
        DesktopWrapper::SaveGroup dropped(wrapper);
        wrapper.saveTextFile(temp / "dropped.txt", "x");
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "dropped.txt")) << "a group not committed writes nothing";
    ASSERT_TRUE(wrapper.saveTextFile(temp / "dropped.txt", "y")) << "and saves go straight out again";
    EXPECT_EQ(TempFolder::read(temp / "dropped.txt"), "y");
}

TEST_F(DesktopWrapperTest, ReadyComesOnceOnALaterTurnAndNeverAfterTheWrapperIsGone) {
    int readyCalls = 0;
    {
        DesktopWrapper wrapper(DesktopWrapper::Presence::Present, folders());
        wrapper.initialize(scheduler, [&] { ++readyCalls; });
        EXPECT_FALSE(wrapper.ready());
        scheduler.runDue();
        EXPECT_EQ(readyCalls, 1);
        scheduler.runDue();
        EXPECT_EQ(readyCalls, 1);

        // Its callback is still queued when the block ends. The scheduler belongs to the fixture
        // and outlives the wrapper, so the runDue() after the block would expose a call into a
        // destroyed wrapper.
        DesktopWrapper dropped(DesktopWrapper::Presence::Present, folders());
        dropped.initialize(scheduler, [&] { ++readyCalls; });
    }
    scheduler.runDue();
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(DesktopWrapperTest, LaunchedProgramsStartInTheirFolderAndAreWatchedUntilTheyEnd) {
    // The start folder has to exist before the launch, since the child begins in it.
    std::filesystem::create_directory(temp / "start");
    DesktopWrapper wrapper(DesktopWrapper::Presence::Present, folders());
    ProcessLaunch launch;
    launch.program = program("server.sh", 30);
    launch.startFolder = temp.path() + "\\start\\";
    const int running = wrapper.launchProcess(launch);
    ASSERT_GT(running, 0);
    EXPECT_TRUE(wrapper.processIsOpen(running));
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(temp / "start/started-here"); }));
    // The line feed is part of the expected text because pwd ends its output with one.
    EXPECT_EQ(TempFolder::read(temp / "start/started-here"), temp / "start\n");
    wrapper.endProcess(running);
    // No polling here: once endProcess() returns, the process must already count as closed.
    EXPECT_FALSE(wrapper.processIsOpen(running));

    // With 0 seconds the program ends by itself, so the wrapper has to notice the end without
    // endProcess().
    launch.program = program("brief.sh", 0);
    const int brief = wrapper.launchProcess(launch);
    ASSERT_GT(brief, 0);
    EXPECT_TRUE(waitUntil([&] { return !wrapper.processIsOpen(brief); }));

    // The test's own process is certainly running, yet the wrapper did not launch it.
    EXPECT_FALSE(wrapper.processIsOpen(::getpid())) << "only its own programs are known";
    EXPECT_EQ(wrapper.launchProcess(launchOf(temp / "none.exe")), 0);
    EXPECT_TRUE(debug.any("cannot launch"));
}

TEST_F(DesktopWrapperTest, ProgramsStillRunningEndWithTheWrapper) {
    int processId = 0;
    {
        DesktopWrapper wrapper(DesktopWrapper::Presence::Present, folders());
        processId = wrapper.launchProcess(launchOf(program("server.sh", 30)));
        ASSERT_GT(processId, 0);
    }
    // Signal 0 sends nothing and only asks whether the process exists. A child that has ended but
    // was not waited for still exists, so a failure here shows that it was reaped too.
    EXPECT_NE(::kill(processId, 0), 0) << "ended and reaped";
}

} // namespace
