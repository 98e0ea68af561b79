#pragma once

#include "reusables/ZoboLegs/Input/JoystickCalls.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/services/LocalConnection.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// The application's end of the joystick link once the server runs: it holds the name
// "JoystickConnection", takes the server's button and axis calls and turns them into events that the
// gamepad controllers, the inactivity detector and the module base listen to.
//
// "gamepadKeyPressed" and "gamepadKeyReleased" are InputEvents whose inputCode is the button;
// "axis1PositionChanged" and "axis2PositionChanged" are plain (listeners read the positions). None bubbles.
class JoystickServerConnection : public runtime::EventDispatcher {
public:
    static inline const std::string GAMEPAD_KEY_PRESSED = "gamepadKeyPressed";
    static inline const std::string GAMEPAD_KEY_RELEASED = "gamepadKeyReleased";
    static inline const std::string AXIS_1_POSITION_CHANGED = "axis1PositionChanged";
    static inline const std::string AXIS_2_POSITION_CHANGED = "axis2PositionChanged";

    // A stick at rest.
    static constexpr std::array<int, 3> AXIS_REST = {32511, 32511, 0};

    // Releases the current connection and becomes the current one, then claims the name; when the name
    // is held elsewhere, a debug line tells it and no call arrives. `scheduler` runs the reads and must
    // outlive the object.
    static std::shared_ptr<JoystickServerConnection>
    create(bool gamepadDetected, runtime::Scheduler& scheduler, runtime::LocalConnectionOptions options = {});
    ~JoystickServerConnection() override;

    // The connection made last, while it exists.
    static JoystickServerConnection* current();

    int pressedButtonsCount() const { return static_cast<int>(pressedButtons_.size()); }
    bool joystickButtonIsDown(int button) const;
    // Buttons reported pressed and not yet released, in press order.
    const std::vector<int>& pressedButtons() const { return pressedButtons_; }
    // x, y, z.
    const std::array<int, 3>& getJoystickAxis1Position() const { return axis1_; }
    const std::array<int, 3>& getJoystickAxis2Position() const { return axis2_; }
    bool gamepadAvailable() const { return gamepadDetected_; }
    // Whether this object holds the name and so receives calls.
    bool receivesCalls() const { return link_.isServer(); }
    // Gives the name up, so that a newer connection can take it.
    void releaseResources();

    // The server's calls.
    void serverStarted(bool gamepadDetected);
    void joystickButtonPressed(int button);
    void joystickButtonReleased(int button);
    void axis1PositionChanged(std::string_view position);
    void axis2PositionChanged(std::string_view position);

protected:
    JoystickServerConnection(bool gamepadDetected, runtime::Scheduler& scheduler,
                             runtime::LocalConnectionOptions options);

private:
    void start();
    void receive(const nlohmann::json& message);
    void perform(const JoystickCall& call);

    runtime::Scheduler& scheduler_;
    runtime::LocalConnection link_;
    bool gamepadDetected_;
    std::vector<int> pressedButtons_;
    std::array<int, 3> axis1_ = AXIS_REST;
    std::array<int, 3> axis2_ = AXIS_REST;
};

} // namespace zobolegs
