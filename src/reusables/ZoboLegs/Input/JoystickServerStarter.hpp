#pragma once

#include "reusables/ZoboLegs/Input/JoystickCalls.hpp"
#include "runtime/core/OwnerScope.hpp"
#include "runtime/services/LocalConnection.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zobolegs {

// What the starter needs of the program around it.
struct JoystickStarterServices {
    runtime::DesktopWrapper& desktopWrapper;
    // Runs the link's reads and the watchdog; must outlive the starter.
    runtime::Scheduler& scheduler;
    // Ends the application (for the build kind) when another instance holds the link.
    std::function<void()> exitApplication;
    runtime::LocalConnectionOptions connections;
};

// Brings the outside joystick server up: claims "JoystickConnection", launches the server program
// (JOYSTICK_SERVER_PATH of Defaults) through the desktop wrapper and waits for the server's first
// report, serverStarted. Then it raises the application's window, frees the name for the
// JoystickServerConnection that the handler makes, and from then on relaunches the server whenever
// the watchdog (every 1000 ms) finds it gone.
class JoystickServerStarter {
public:
    using Handler = std::function<void(bool gamepadDetected)>;

    static constexpr double WATCHDOG_INTERVAL_MS = 1000;

    // The three lines of the message shown when the link is held by another instance.
    static inline const std::string LINK_TAKEN_MESSAGE =
        "Aplicatia a intampinat o eroare la pornire. Acest fapt se poate datora unuia din urmatoarele "
        "motive:\n"
        "1. Aplicatia a fost pornita de mai multe ori. In acest caz inchideti aceasta caseta si utilizati "
        "prima "
        "instanta a aplicatiei.\n"
        "2  Aplicatia a fost inchisa fortat. In acest caz va rugam sa reporniti calculatorul si sa incercati "
        "din "
        "nou.";

    JoystickServerStarter(Handler handler, JoystickStarterServices services);
    ~JoystickServerStarter();
    JoystickServerStarter(const JoystickServerStarter&) = delete;
    JoystickServerStarter& operator=(const JoystickServerStarter&) = delete;

    // The id of the server process last launched (0: none could be started).
    int processId() const { return processId_; }
    // Whether the watchdog runs (from the first report on).
    bool watching() const { return watchdog_ != 0 && scope_.pending(watchdog_); }
    // Whether the starter still holds the link (until the first report).
    bool waitingForServer() const { return link_.isServer(); }

    // The server's calls; the two button calls mean nothing here.
    void serverStarted(bool gamepadDetected);
    void joystickButtonPressed(int) {}
    void joystickButtonReleased(int) {}

    // The folder the program starts in: the path up to and including its last backslash ("" without one).
    static std::string startFolderOf(std::string_view programPath);
    // The wrapper's launch request for the server at `programPath`.
    static runtime::ProcessLaunch launchRequest(const std::string& programPath);

private:
    void launchServer();
    void receive(const nlohmann::json& message);
    void watchdogTick();

    Handler handler_;
    JoystickStarterServices services_;
    runtime::LocalConnection link_;
    int processId_ = 0;
    bool reported_ = false;
    // The watchdog and whatever else the starter runs on the clock; it ends with the starter.
    runtime::OwnerScope scope_{services_.scheduler};
    runtime::TaskId watchdog_ = 0;
};

} // namespace zobolegs
