/*
 * Tests how the joystick server program is launched, watched and relaunched, and how the starter
 * gives up the link. A starter claims the link name and launches the server as it is constructed;
 * the first serverStarted call frees the name, calls the handler and starts the watchdog. The
 * fixture collects the window, message, handler and exit effects in one events list, which makes
 * their order testable.
 */
#include "JoystickFixture.hpp"

#include "reusables/ZoboLegs/Input/JoystickServerStarter.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

TEST(JoystickServerStarterLaunch, TheProgramStartsInTheFolderUpToItsLastBackslash) {
    // The cut comes after the last backslash and keeps it. Forward slashes do not count, so
    // data/input/joystickServer.exe gives an empty folder, just as a bare file name does.
    EXPECT_EQ(JoystickServerStarter::startFolderOf("data\\input\\joystickServer.exe"), "data\\input\\");
    EXPECT_EQ(JoystickServerStarter::startFolderOf("/opt/tikolo/data\\input\\joystickServer.exe"),
              "/opt/tikolo/data\\input\\");
    EXPECT_EQ(JoystickServerStarter::startFolderOf("joystickServer.exe"), "");
    EXPECT_EQ(JoystickServerStarter::startFolderOf("data/input/joystickServer.exe"), "");

    const runtime::ProcessLaunch launch =
        JoystickServerStarter::launchRequest("data\\input\\joystickServer.exe");
    EXPECT_EQ(launch.windowTitle, "");
    EXPECT_EQ(launch.applicationName, "");
    EXPECT_EQ(launch.x + launch.y + launch.width + launch.height, 0);
    EXPECT_EQ(launch.program, "data\\input\\joystickServer.exe");
    EXPECT_EQ(launch.startFolder, "data\\input\\");
    EXPECT_EQ(launch.priority, 3);
    EXPECT_EQ(launch.windowStatus, 1);
}

class JoystickServerStarterTest : public JoystickFixture {
protected:
    JoystickServerStarterTest() {
        // The server program: a stand-in that waits, in a folder named with backslashes as the
        // configuration names it.
        const std::string program = temp / "joystickServer.exe";
        // exec replaces the shell, so the process id belongs to the sleeping program itself, which
        // stays open for 30 seconds unless it is ended.
        TempFolder::write(program, "#!/bin/sh\nexec sleep 30\n");
        ::chmod(program.c_str(), 0700);
        // Has to be set before makeStarter(), since the starter launches the program during
        // construction.
        Defaults::JOYSTICK_SERVER_PATH = temp.path() + "\\joystickServer.exe";
        wrapper.setBringToFrontHandler([this] { events.push_back("toFront"); });
        wrapper.setMessageBoxHandler(
            [this](const std::string& text, const std::string&) { events.push_back("message " + text); });
    }

    std::unique_ptr<JoystickServerStarter> makeStarter() {
        return std::make_unique<JoystickServerStarter>(
            [this](bool detected) {
                events.push_back(std::string("handler ") + (detected ? "true" : "false"));
            },
            JoystickStarterServices{wrapper, run_.scheduler(), [this] { events.push_back("exit"); },
                                    sockets});
    }

    runtime::DesktopWrapper wrapper{runtime::DesktopWrapper::Presence::Present};
    std::vector<std::string> events;
};

TEST_F(JoystickServerStarterTest, TheServersFirstReportHandsTheLinkOverAndStartsTheWatchdog) {
    const auto starter = makeStarter();
    EXPECT_TRUE(debug.any("starting joystick server..."));
    const int first = starter->processId();
    ASSERT_GT(first, 0);
    EXPECT_TRUE(wrapper.processIsOpen(first));
    EXPECT_TRUE(starter->waitingForServer());

    // Both are well-formed calls, but not for the starter: it drops them and goes on waiting for
    // serverStarted.
    serverCalls("joystickButtonPressed", 3);
    serverCalls("axis1PositionChanged", "1,2,3");
    EXPECT_TRUE(events.empty()) << "buttons mean nothing to the starter";
    EXPECT_TRUE(debug.any("not a call of the starter"));

    serverCalls("serverStarted", true);
    EXPECT_THAT(events, ElementsAre("toFront", "handler true"));
    EXPECT_TRUE(debug.any("server started... Play on..."));
    EXPECT_TRUE(starter->watching());
    EXPECT_FALSE(starter->waitingForServer());
    // next holds the name until the test ends, so the relaunch below happens while the starter no
    // longer owns the link.
    runtime::LocalConnection next(sockets);
    EXPECT_TRUE(next.claim(JoystickCalls::CONNECTION_NAME)) << "the name is free for the connection";

    // Ends the server without telling the starter. One watchdog period later the starter must have
    // found the process gone and launched another under a new id.
    wrapper.endProcess(first);
    run_.advance(JoystickServerStarter::WATCHDOG_INTERVAL_MS);
    const int second = starter->processId();
    EXPECT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(wrapper.processIsOpen(second)) << "relaunched within one watchdog period";
    // Three more periods with an unchanged id show that the watchdog launches on a missing process
    // and not on every tick.
    run_.advance(3 * JoystickServerStarter::WATCHDOG_INTERVAL_MS);
    EXPECT_EQ(starter->processId(), second) << "a running server is left alone";
}

TEST_F(JoystickServerStarterTest, AnotherInstanceHoldingTheLinkShowsTheMessageAndEndsThisOne) {
    // Claimed before the starter exists, so that the starter's own claim fails during
    // construction. The message has to come before the exit.
    runtime::LocalConnection otherInstance(sockets);
    ASSERT_TRUE(otherInstance.claim(JoystickCalls::CONNECTION_NAME));
    const auto starter = makeStarter();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "message " + JoystickServerStarter::LINK_TAKEN_MESSAGE);
    EXPECT_EQ(events[1], "exit");
    EXPECT_EQ(std::ranges::count(JoystickServerStarter::LINK_TAKEN_MESSAGE, '\n'), 2);
    EXPECT_TRUE(debug.any("error:ArgumentError="));
    EXPECT_EQ(starter->processId(), 0) << "no second server is launched";
}

} // namespace
