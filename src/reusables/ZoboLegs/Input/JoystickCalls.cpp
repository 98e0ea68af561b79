/*
 * Turns one JSON message of the joystick link into a typed JoystickCall, or into nothing plus a
 * debug line that says why. The checks run from the outside in: the object, the call name, the
 * single argument, then the kind and range of value that this name takes. Starter and connection
 * share this reader and differ only in whether axis calls are accepted. Both also claim the link's
 * name through here.
 */
#include "reusables/ZoboLegs/Input/JoystickCalls.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/LocalConnection.hpp"
#include "runtime/services/Printable.hpp"
#include "runtime/services/Text.hpp"

#include <charconv>

namespace zobolegs {
namespace {

constexpr std::size_t MAX_NAME_SHOWN = 40;

// The whole part must be one number that fits an int: " +12 " gives 12, while "12a", "1.5", an
// empty part or an overflowing number gives nothing.
std::optional<int> integerOf(std::string_view part) {
    part = runtime::trimmed(part, " \t");
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is taken off first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    if (part.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    return value;
}

std::optional<JoystickCall> dropped(const char* receiver, const std::string& why) {
    runtime::debugLog(std::string(receiver) + ": dropped a joystick message: " + why);
    return std::nullopt;
}

const char* receiverName(JoystickCalls::Receiver receiver) {
    return receiver == JoystickCalls::Receiver::Starter ? "JoystickServerStarter"
                                                        : "JoystickServerConnection";
}

} // namespace

std::optional<std::array<int, 3>> JoystickCalls::parseAxis(std::string_view text) {
    if (text.size() > MAX_AXIS_TEXT) return std::nullopt;
    // Parts that the text leaves out keep this zero: "10,-20" gives 10, -20, 0. A trailing comma
    // is different, since "10," has an empty second part and is refused.
    std::array<int, 3> position{};
    std::size_t start = 0;
    for (std::size_t index = 0; index < position.size(); ++index) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        const auto value = integerOf(part);
        if (!value) return std::nullopt;
        position[index] = *value;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return position;
}

std::optional<JoystickCall> JoystickCalls::read(const nlohmann::json& message, Receiver receiver) {
    const char* who = receiverName(receiver);
    if (!message.is_object()) return dropped(who, "not an object");
    const auto call = message.find("call");
    if (call == message.end() || !call->is_string()) return dropped(who, "no \"call\" name");
    const std::string& name = call->get_ref<const std::string&>();
    // Only the debug text is shortened and made printable; the comparisons below use the full
    // name.
    const std::string shown = runtime::printable(std::string_view(name).substr(0, MAX_NAME_SHOWN));
    const auto args = message.find("args");
    if (args == message.end() || !args->is_array() || args->size() != 1)
        return dropped(who, shown + " needs \"args\" with exactly one argument");
    const nlohmann::json& argument = args->front();

    JoystickCall result;
    if (name == SERVER_STARTED) {
        if (!argument.is_boolean()) return dropped(who, shown + " takes true or false");
        result.name = JoystickCall::Name::ServerStarted;
        result.gamepadDetected = argument.get<bool>();
        return result;
    }
    if (name == BUTTON_PRESSED || name == BUTTON_RELEASED) {
        // The range is checked on the wide value, before the cast to int, so a huge number cannot
        // wrap round into a valid code.
        if (!argument.is_number_integer() || argument.get<long long>() < 0 ||
            argument.get<long long>() > MAX_BUTTON)
            return dropped(who, shown + " takes a button code from 0 to " + std::to_string(MAX_BUTTON));
        result.name =
            name == BUTTON_PRESSED ? JoystickCall::Name::ButtonPressed : JoystickCall::Name::ButtonReleased;
        result.button = static_cast<int>(argument.get<long long>());
        return result;
    }
    if (name == AXIS_1_CHANGED || name == AXIS_2_CHANGED) {
        if (receiver == Receiver::Starter) return dropped(who, shown + " is not a call of the starter");
        // An argument that is not a string ends in the same refusal as text that does not parse.
        const auto axis =
            argument.is_string() ? parseAxis(argument.get_ref<const std::string&>()) : std::nullopt;
        if (!axis) return dropped(who, shown + " takes \"x,y,z\" with integer parts");
        result.name =
            name == AXIS_1_CHANGED ? JoystickCall::Name::Axis1Changed : JoystickCall::Name::Axis2Changed;
        result.axis = *axis;
        return result;
    }
    return dropped(who, "unknown call " + shown);
}

// A name already taken and an exception from the link both come back as text, so callers have one
// failure path to handle.
std::string JoystickCalls::claimLink(runtime::LocalConnection& link) {
    try {
        if (!link.claim(CONNECTION_NAME))
            return "the connection name \"" + CONNECTION_NAME + "\" is already in use";
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

} // namespace zobolegs
