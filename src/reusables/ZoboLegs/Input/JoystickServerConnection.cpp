/*
 * Receives the server's calls while the application runs, keeps the resulting state and announces
 * changes as events. A message goes from the polled link through receive, where JoystickCalls
 * checks it, to perform, which updates the pressed buttons, an axis or the gamepad flag. Axis
 * events carry no position, so the new one is stored before the event goes out. One connection at
 * a time is the current one, and making another closes the link of the one before.
 */
#include "reusables/ZoboLegs/Input/JoystickServerConnection.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "runtime/core/Log.hpp"

#include <algorithm>

namespace zobolegs {
namespace {

// The current connection is reachable from anywhere; it is held weakly, so it never keeps a connection alive.
runtime::WeakRef<JoystickServerConnection>& currentConnection() {
    static runtime::WeakRef<JoystickServerConnection> connection;
    return connection;
}

// The constructor is protected, which std::make_shared cannot call; this local subclass gives it a
// public one, and create stays the way in.
struct MakeShared : JoystickServerConnection {
    MakeShared(bool detected, runtime::Scheduler& scheduler, runtime::LocalConnectionOptions options)
        : JoystickServerConnection(detected, scheduler, std::move(options)) {}
};

const char* text(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::shared_ptr<JoystickServerConnection>
JoystickServerConnection::create(bool gamepadDetected, runtime::Scheduler& scheduler,
                                 runtime::LocalConnectionOptions options) {
    auto connection = std::make_shared<MakeShared>(gamepadDetected, scheduler, std::move(options));
    connection->start();
    return connection;
}

JoystickServerConnection::JoystickServerConnection(bool gamepadDetected, runtime::Scheduler& scheduler,
                                                   runtime::LocalConnectionOptions options)
    : scheduler_(scheduler), link_(std::move(options)), gamepadDetected_(gamepadDetected) {}

JoystickServerConnection::~JoystickServerConnection() = default;

JoystickServerConnection* JoystickServerConnection::current() {
    return currentConnection().get();
}

void JoystickServerConnection::start() {
    // The older connection may still hold the name, so it has to give it up before the claim
    // below.
    if (JoystickServerConnection* previous = current()) previous->releaseResources();
    // This happens before the claim and whatever its outcome: current() also returns a connection
    // that failed to get the name, and receivesCalls() tells the two apart.
    currentConnection() = runtime::WeakRef<JoystickServerConnection>(this);

    const std::string problem = JoystickCalls::claimLink(link_);
    if (problem.empty()) {
        link_.setMessageHandler([this](const nlohmann::json& message) { receive(message); });
        link_.pollEvery(scheduler_, JoystickCalls::POLL_INTERVAL_MS);
    } else {
        runtime::debugLog("error:ArgumentError=" + problem);
    }
    runtime::debugLog("JoystickLocalConnection constructor");
}

// Only the link is shut. The object stays usable, with its last buttons and positions, and
// current() goes on returning it until a newer connection replaces it or it is destroyed.
void JoystickServerConnection::releaseResources() {
    link_.stopPolling();
    link_.close();
}

bool JoystickServerConnection::joystickButtonIsDown(int button) const {
    return std::ranges::find(pressedButtons_, button) != pressedButtons_.end();
}

void JoystickServerConnection::receive(const nlohmann::json& message) {
    if (const auto call = JoystickCalls::read(message, JoystickCalls::Receiver::Connection)) perform(*call);
}

void JoystickServerConnection::perform(const JoystickCall& call) {
    switch (call.name) {
    case JoystickCall::Name::ServerStarted:
        serverStarted(call.gamepadDetected);
        break;
    case JoystickCall::Name::ButtonPressed:
        joystickButtonPressed(call.button);
        break;
    case JoystickCall::Name::ButtonReleased:
        joystickButtonReleased(call.button);
        break;
    case JoystickCall::Name::Axis1Changed:
        // The position was parsed when the message was read, so it is stored directly and does not
        // pass through axis1PositionChanged, which takes text.
        axis1_ = call.axis;
        dispatchEvent(AXIS_1_POSITION_CHANGED);
        break;
    case JoystickCall::Name::Axis2Changed:
        axis2_ = call.axis;
        dispatchEvent(AXIS_2_POSITION_CHANGED);
        break;
    }
}

void JoystickServerConnection::serverStarted(bool gamepadDetected) {
    runtime::debugLog(std::string("gamepadAvailable - param_gamepadDetected = ") + text(gamepadDetected));
    // Replaces the value given at creation. No event tells of the change; callers have to ask
    // gamepadAvailable().
    gamepadDetected_ = gamepadDetected;
}

void JoystickServerConnection::joystickButtonPressed(int button) {
    runtime::debugLog("joystickButtonPressed param_whatButton = " + std::to_string(button));
    InputEvent event(GAMEPAD_KEY_PRESSED);
    event.inputCode = button;
    // Listeners run before the button is recorded, so during this event joystickButtonIsDown is
    // still false for a fresh press and pressedButtonsCount leaves it out.
    dispatchEvent(event);
    // A repeated press sends its event again but is stored once, so one release is enough to clear
    // it: press 3, press 3, release 3 sends two pressed events and one released event and leaves
    // the list empty.
    if (!joystickButtonIsDown(button)) pressedButtons_.push_back(button);
}

void JoystickServerConnection::joystickButtonReleased(int button) {
    runtime::debugLog("joystickButtonReleased param_whatButton = " + std::to_string(button));
    const auto found = std::ranges::find(pressedButtons_, button);
    // A release without a recorded press, such as for a button already down when this connection
    // was made, sends no event.
    if (found == pressedButtons_.end()) return;
    // Removed before the event goes out, so listeners already see the button as up.
    pressedButtons_.erase(found);
    InputEvent event(GAMEPAD_KEY_RELEASED);
    event.inputCode = button;
    dispatchEvent(event);
}

// Text that cannot be parsed leaves the last position in place and sends nothing. Missing parts
// become 0, not the rest value: "7" stores 7, 0, 0.
void JoystickServerConnection::axis1PositionChanged(std::string_view position) {
    if (const auto axis = JoystickCalls::parseAxis(position)) {
        axis1_ = *axis;
        dispatchEvent(AXIS_1_POSITION_CHANGED);
    } else {
        runtime::debugLog("JoystickServerConnection: dropped an axis 1 position that is not \"x,y,z\"");
    }
}

void JoystickServerConnection::axis2PositionChanged(std::string_view position) {
    if (const auto axis = JoystickCalls::parseAxis(position)) {
        axis2_ = *axis;
        dispatchEvent(AXIS_2_POSITION_CHANGED);
    } else {
        runtime::debugLog("JoystickServerConnection: dropped an axis 2 position that is not \"x,y,z\"");
    }
}

} // namespace zobolegs
