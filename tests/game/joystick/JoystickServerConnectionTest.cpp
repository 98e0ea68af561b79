/*
 * Drives a JoystickServerConnection with calls sent over the real local link and checks the state
 * and events that result. connect() creates the connection and records its events in heard;
 * serverCalls() and serverSends() then send a message and advance the clock by one poll, so the
 * checks see it already handled. Creating a connection also makes it the current one, which the
 * take-over test relies on.
 */
#include "JoystickFixture.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/Input/JoystickServerConnection.hpp"

#include <gmock/gmock.h>

#include <unistd.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class JoystickServerConnectionTest : public JoystickFixture {
protected:
    std::shared_ptr<JoystickServerConnection> connect(bool gamepadDetected = true) {
        auto connection = JoystickServerConnection::create(gamepadDetected, run_.scheduler(), sockets);
        // One handler serves the four event types. Button events arrive as InputEvent and are
        // noted with their number, as in "gamepadKeyPressed 3"; axis events are noted by type
        // alone, and the position has to be read from the connection.
        for (const auto& type :
             {JoystickServerConnection::GAMEPAD_KEY_PRESSED, JoystickServerConnection::GAMEPAD_KEY_RELEASED,
              JoystickServerConnection::AXIS_1_POSITION_CHANGED,
              JoystickServerConnection::AXIS_2_POSITION_CHANGED})
            connection->addEventListener(type, [this](runtime::Event& event) {
                const auto* input = event.as<InputEvent>();
                heard.push_back(event.type() + (input ? " " + std::to_string(input->inputCode) : ""));
            });
        return connection;
    }
    std::vector<std::string> heard;
};

TEST_F(JoystickServerConnectionTest, PressesAreTrackedOnceAndOnlyPressedButtonsRelease) {
    const auto connection = connect();
    ASSERT_TRUE(connection->receivesCalls());
    EXPECT_TRUE(debug.any("JoystickLocalConnection constructor"));
    // Button 5 is pressed twice with no release between: both presses send an event, but
    // pressedButtons() holds the button once, so the count is 2 and not 3.
    for (const int button : {3, 5, 5})
        ASSERT_TRUE(serverCalls("joystickButtonPressed", button));
    EXPECT_THAT(heard, ElementsAre("gamepadKeyPressed 3", "gamepadKeyPressed 5", "gamepadKeyPressed 5"));
    EXPECT_THAT(connection->pressedButtons(), ElementsAre(3, 5));
    EXPECT_EQ(connection->pressedButtonsCount(), 2);
    EXPECT_TRUE(debug.any("joystickButtonPressed param_whatButton = 5"));

    heard.clear();
    serverCalls("joystickButtonReleased", 5);
    EXPECT_THAT(heard, ElementsAre("gamepadKeyReleased 5"));
    EXPECT_THAT(connection->pressedButtons(), ElementsAre(3));
    EXPECT_FALSE(connection->joystickButtonIsDown(5));
    EXPECT_TRUE(connection->joystickButtonIsDown(3));
    // Button 5 is no longer among the pressed ones, so heard keeps its single entry.
    serverCalls("joystickButtonReleased", 5);
    EXPECT_THAT(heard, ElementsAre("gamepadKeyReleased 5")) << "a second release sends nothing";
    EXPECT_TRUE(debug.any("joystickButtonReleased param_whatButton = 5"));
}

TEST_F(JoystickServerConnectionTest, AxesStartAtRestAndTakeEachReport) {
    const auto connection = connect();
    EXPECT_EQ(connection->getJoystickAxis1Position(), (std::array<int, 3>{32511, 32511, 0}));
    EXPECT_EQ(connection->getJoystickAxis2Position(), (std::array<int, 3>{32511, 32511, 0}));
    serverCalls("axis1PositionChanged", "100,200,300");
    EXPECT_EQ(connection->getJoystickAxis1Position(), (std::array<int, 3>{100, 200, 300}));
    // A report replaces the whole position: the two missing parts become 0 and do not keep their
    // earlier values.
    serverCalls("axis2PositionChanged", "7");
    EXPECT_EQ(connection->getJoystickAxis2Position(), (std::array<int, 3>{7, 0, 0}));
    EXPECT_THAT(heard, ElementsAre("axis1PositionChanged", "axis2PositionChanged"));
}

TEST_F(JoystickServerConnectionTest, MalformedAndUnknownCallsAreDroppedAndTheLinkGoesOn) {
    const auto connection = connect(false);
    // Four ways to be refused: a text as button number, a word inside an axis, an unknown call
    // name and a message with no call at all.
    serverSends({{"call", "joystickButtonPressed"}, {"args", {"3"}}});
    serverSends({{"call", "axis1PositionChanged"}, {"args", {"1,two,3"}}});
    serverSends({{"call", "exitApplication"}, {"args", {true}}});
    serverSends({{"button", 3}});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(connection->getJoystickAxis1Position(), JoystickServerConnection::AXIS_REST);
    EXPECT_TRUE(debug.any("unknown call \"exitApplication\""));

    serverCalls("serverStarted", true);
    EXPECT_TRUE(connection->gamepadAvailable()) << "a relaunched server's report updates the value";
    EXPECT_TRUE(debug.any("gamepadAvailable - param_gamepadDetected = true"));
    serverCalls("joystickButtonPressed", 9);
    EXPECT_THAT(heard, ElementsAre("gamepadKeyPressed 9"));
}

TEST_F(JoystickServerConnectionTest, CallsFromAnotherUsersProcessNeverArrive) {
    runtime::LocalConnectionOptions strict = sockets;
    // The server runs in this same process, so a user id one higher than its own cannot match.
    strict.peerUid = ::getuid() + 1;
    const auto connection = JoystickServerConnection::create(true, run_.scheduler(), strict);
    int pressed = 0;
    connection->addEventListener(JoystickServerConnection::GAMEPAD_KEY_PRESSED,
                                 [&](runtime::Event&) { ++pressed; });
    serverCalls("joystickButtonPressed", 1);
    run_.advance(100);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(debug.any("of another user"));
}

TEST_F(JoystickServerConnectionTest, TheNewestConnectionIsCurrentAndTakesTheLinkOver) {
    const auto first = connect();
    EXPECT_EQ(JoystickServerConnection::current(), first.get());
    // first is still alive here, so the name has to pass from one living JoystickServerConnection
    // to the next. A plain LocalConnection, as in the last test, keeps its name instead.
    const auto second = connect();
    EXPECT_EQ(JoystickServerConnection::current(), second.get());
    EXPECT_FALSE(first->receivesCalls());
    ASSERT_TRUE(second->receivesCalls());
    serverCalls("joystickButtonPressed", 4);
    EXPECT_EQ(second->pressedButtonsCount(), 1);
    EXPECT_EQ(first->pressedButtonsCount(), 0);
}

TEST_F(JoystickServerConnectionTest, ANameHeldElsewhereIsToldAndNoCallArrives) {
    runtime::LocalConnection holder(sockets);
    ASSERT_TRUE(holder.claim(JoystickCalls::CONNECTION_NAME));
    // Creation succeeds even though the name is taken. The failure shows in the debug output and
    // in receivesCalls(), so a caller has to ask.
    const auto connection = connect();
    EXPECT_FALSE(connection->receivesCalls());
    EXPECT_TRUE(
        debug.any("error:ArgumentError=the connection name \"JoystickConnection\" is already in use"));
    EXPECT_TRUE(debug.any("JoystickLocalConnection constructor"));
}

} // namespace
