/*
 * Starts the whole application with gamepad input switched on and checks when the game opens
 * relative to the joystick server's first report. configureRun() and Defaults::USE_GAMEPAD_INPUT
 * are set before start(), so that the application starts up with them. The test then plays the
 * server by sending over the same named local link that the application listens on, and reads the
 * outcome from log, messages and exits.
 */
#include "../application/ApplicationFixture.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/Input/JoystickCalls.hpp"
#include "reusables/ZoboLegs/Input/JoystickServerConnection.hpp"
#include "reusables/ZoboLegs/Input/JoystickServerStarter.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class GamepadStartUpTest : public ApplicationFixture {
protected:
    // Connects to the name the application has claimed, so it must run after start(). The closing
    // advance of one poll interval lets the application read the message before the caller checks
    // anything. A failed ASSERT_TRUE here leaves the helper but not the calling test.
    void serverReports(bool gamepadDetected) {
        runtime::LocalConnection server(sockets);
        ASSERT_TRUE(server.connect(JoystickCalls::CONNECTION_NAME));
        server.send({{"call", "serverStarted"}, {"args", {gamepadDetected}}});
        run_.advance(JoystickCalls::POLL_INTERVAL_MS);
    }
};

TEST_F(GamepadStartUpTest, OutsideTheWrapperNothingButTheStageShowsUntilTheServerReports) {
    configureRun(OperatingSystem::ANDROID, CompileType::PLAYER);
    Defaults::USE_GAMEPAD_INPUT = true;
    start();
    ASSERT_NE(application->joystickServerStarter(), nullptr);
    EXPECT_EQ(application->joystickServerStarter()->processId(), 0) << "no wrapper to launch it";
    EXPECT_THAT(log, ElementsAre("rewards 9 levels, 5 domains"));
    EXPECT_EQ(application->numChildren(), 0);

    serverReports(false);
    ASSERT_NE(application->joystickServerConnection(), nullptr);
    EXPECT_FALSE(application->joystickServerConnection()->gamepadAvailable());
    EXPECT_TRUE(application->joystickServerConnection()->receivesCalls());
    EXPECT_EQ(JoystickServerConnection::current(), application->joystickServerConnection());
    // The connection already exists at this point, but the first module is expected after one more
    // millisecond of run time.
    run_.advance(1);
    EXPECT_THAT(
        log, ElementsAre("rewards 9 levels, 5 domains", "makeModuleLoader", "loadModule title::Initializer"));
}

TEST_F(GamepadStartUpTest, InsideTheWrapperTheGameStartsAtOnceAndGamepadInputFollows) {
    configureRun(OperatingSystem::WINDOWS, CompileType::DESKTOP_WRAPPER, "Linux 6.1",
                 runtime::DesktopWrapper::Presence::Present);
    Defaults::USE_GAMEPAD_INPUT = true;
    start();
    EXPECT_THAT(
        log, ElementsAre("rewards 9 levels, 5 domains", "makeModuleLoader", "loadModule title::Initializer"));
    EXPECT_EQ(application->joystickServerConnection(), nullptr);
    serverReports(true);
    ASSERT_NE(application->joystickServerConnection(), nullptr);
    EXPECT_TRUE(application->joystickServerConnection()->gamepadAvailable());
    EXPECT_TRUE(application->joystickServerStarter()->watching());
}

TEST_F(GamepadStartUpTest, ASecondInstanceFindsTheLinkTakenAndEndsAsItsBuildEnds) {
    configureRun(OperatingSystem::WINDOWS, CompileType::DESKTOP_WRAPPER, "Linux 6.1",
                 runtime::DesktopWrapper::Presence::Present);
    std::vector<std::string> messages;
    wrapper->setMessageBoxHandler(
        [&](const std::string& text, const std::string&) { messages.push_back(text); });
    Defaults::USE_GAMEPAD_INPUT = true;
    runtime::LocalConnection firstInstanceLink(sockets);
    // The name has to be taken before start(), because the application tries to claim it while
    // starting.
    ASSERT_TRUE(firstInstanceLink.claim(JoystickCalls::CONNECTION_NAME));
    start();
    EXPECT_THAT(messages, ElementsAre(JoystickServerStarter::LINK_TAKEN_MESSAGE));
    EXPECT_THAT(exits, ElementsAre("wrapperExit"));
}

} // namespace
