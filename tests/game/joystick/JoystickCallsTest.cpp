/*
 * Checks how JSON messages from the joystick server become typed calls, and which ones are
 * refused. JoystickCalls::read() gets a parsed message and the receiver it is meant for, and gives
 * back a call or nothing; a refused message leaves a debug line. JoystickCalls::parseAxis() is
 * tested on its own for the text that the axis calls carry.
 */
#include "reusables/ZoboLegs/Input/JoystickCalls.hpp"
#include "runtime/services/ServiceTestSupport.hpp"

#include <gtest/gtest.h>

using namespace zobolegs;
using nlohmann::json;
using Receiver = JoystickCalls::Receiver;

namespace {

TEST(JoystickCallsTest, ReadsTheFiveCallsWithTheirArguments) {
    const auto started =
        JoystickCalls::read(json::parse(R"({"call":"serverStarted","args":[true]})"), Receiver::Starter);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->name, JoystickCall::Name::ServerStarted);
    EXPECT_TRUE(started->gamepadDetected);

    // The extra id member does not stop the call from being read.
    const auto pressed = JoystickCalls::read(
        json::parse(R"({"call":"joystickButtonPressed","args":[7],"id":1})"), Receiver::Connection);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->name, JoystickCall::Name::ButtonPressed);
    EXPECT_EQ(pressed->button, 7);

    // Button 0 is a valid number, and a button call can be read for the starter too.
    const auto released = JoystickCalls::read(json::parse(R"({"call":"joystickButtonReleased","args":[0]})"),
                                              Receiver::Starter);
    ASSERT_TRUE(released);
    EXPECT_EQ(released->name, JoystickCall::Name::ButtonReleased);

    const auto axis = JoystickCalls::read(json::parse(R"({"call":"axis2PositionChanged","args":["1,2,3"]})"),
                                          Receiver::Connection);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->name, JoystickCall::Name::Axis2Changed);
    EXPECT_EQ(axis->axis, (std::array<int, 3>{1, 2, 3}));
}

TEST(JoystickCallsTest, DropsMalformedAndUnknownCallsWithADebugLine) {
    // The rows go from a wrong outer shape, through a wrong number or type of arguments, to values
    // out of range: -1, 1024 and 2^64 - 1 are refused as button numbers, and 3.5 is not rounded.
    const char* const malformed[] = {
        R"([1,2])",
        R"({"args":[true]})",
        R"({"call":7,"args":[true]})",
        R"({"call":"serverStarted"})",
        R"({"call":"serverStarted","args":true})",
        R"({"call":"serverStarted","args":[]})",
        R"({"call":"serverStarted","args":[true,false]})",
        R"({"call":"serverStarted","args":[1]})",
        R"({"call":"joystickButtonPressed","args":["3"]})",
        R"({"call":"joystickButtonPressed","args":[3.5]})",
        R"({"call":"joystickButtonPressed","args":[-1]})",
        R"({"call":"joystickButtonReleased","args":[1024]})",
        R"({"call":"joystickButtonReleased","args":[18446744073709551615]})",
        R"({"call":"axis1PositionChanged","args":[100]})",
        R"({"call":"axis1PositionChanged","args":["left"]})",
        R"({"call":"quit","args":[true]})",
        R"({"call":"releaseResources","args":[null]})",
    };
    for (const char* text : malformed) {
        // A new capture for each text, so a line left by an earlier row cannot satisfy the check.
        DebugLines debug;
        EXPECT_FALSE(JoystickCalls::read(json::parse(text), Receiver::Connection)) << text;
        EXPECT_TRUE(debug.any("dropped a joystick message")) << text;
    }
    DebugLines debug;
    EXPECT_FALSE(JoystickCalls::read(json::parse(R"({"call":"axis1PositionChanged","args":["1,2,3"]})"),
                                     Receiver::Starter));
    EXPECT_TRUE(debug.any("not a call of the starter"));
    // The explicit length of 10 keeps the trailing NUL in the name, next to the newline in its
    // middle.
    EXPECT_FALSE(JoystickCalls::read(json{{"call", std::string("evil\nline\0", 10)}, {"args", {1}}},
                                     Receiver::Connection));
    EXPECT_FALSE(debug.any("evil\n")) << "outside text is shown escaped";
}

TEST(JoystickCallsTest, AnAxisIsUpToThreeIntegersWithMissingOnesAtZero) {
    struct Case {
        const char* text;
        std::optional<std::array<int, 3>> position;
    };
    // The first three parts decide: junk in a fourth part is ignored, while an x in the third or
    // an empty second part refuses the whole text. A missing part becomes 0, but an empty text is
    // no position at all. 99999999999 does not fit a 32-bit int.
    const Case cases[] = {
        {"100,200,300", std::array<int, 3>{100, 200, 300}},
        {"7", std::array<int, 3>{7, 0, 0}},
        {"7,8", std::array<int, 3>{7, 8, 0}},
        {"1,2,3,junk", std::array<int, 3>{1, 2, 3}},
        {" 5, -6 ,+7", std::array<int, 3>{5, -6, 7}},
        {"", std::nullopt},
        {"1,,3", std::nullopt},
        {"1,2,x", std::nullopt},
        {"0x10", std::nullopt},
        {"99999999999", std::nullopt},
        {"1,2,3                                                                    ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoystickCalls::parseAxis(c.text), c.position) << '"' << c.text << '"';
}

} // namespace
