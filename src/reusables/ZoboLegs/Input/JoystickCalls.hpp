#pragma once

#include <nlohmann/json.hpp>

namespace runtime {
class LocalConnection;
}

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zobolegs {

// One call of the joystick server, read from a message of the joystick link (docs/joystick-link.md):
// {"call": "<name>", "args": [<one argument>]}.
struct JoystickCall {
    enum class Name { ServerStarted, ButtonPressed, ButtonReleased, Axis1Changed, Axis2Changed };

    Name name = Name::ServerStarted;
    bool gamepadDetected = false; // serverStarted
    int button = 0;               // joystickButtonPressed, joystickButtonReleased
    std::array<int, 3> axis{};    // axis1PositionChanged, axis2PositionChanged: x, y, z
};

struct JoystickCalls {
    static inline const std::string CONNECTION_NAME = "JoystickConnection";

    static inline const std::string SERVER_STARTED = "serverStarted";
    static inline const std::string BUTTON_PRESSED = "joystickButtonPressed";
    static inline const std::string BUTTON_RELEASED = "joystickButtonReleased";
    static inline const std::string AXIS_1_CHANGED = "axis1PositionChanged";
    static inline const std::string AXIS_2_CHANGED = "axis2PositionChanged";

    // How often a receiver reads the link for calls.
    static constexpr double POLL_INTERVAL_MS = 20;
    // Button codes the link carries.
    static constexpr int MAX_BUTTON = 1023;
    // Longest axis text read.
    static constexpr std::size_t MAX_AXIS_TEXT = 64;

    // Which calls a receiver takes.
    enum class Receiver { Starter, Connection };

    // The call in `message`, or nothing when the message is malformed or names a call the receiver
    // does not take; the reason goes to the debug output.
    static std::optional<JoystickCall> read(const nlohmann::json& message, Receiver receiver);

    // An axis position: up to three decimal integers joined by commas (x, y, z); parts past the third
    // are ignored, missing ones read 0. Nothing when a part that is read is not an integer.
    static std::optional<std::array<int, 3>> parseAxis(std::string_view text);

    // Claims CONNECTION_NAME on the link; empty when it worked, else why not.
    static std::string claimLink(runtime::LocalConnection& link);
};

} // namespace zobolegs
