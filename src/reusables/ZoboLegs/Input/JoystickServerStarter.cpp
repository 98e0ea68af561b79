/*
 * Carries the start-up from claiming the link to handing over to the connection. The constructor
 * claims the name, starts polling and launches the server; the first serverStarted call then
 * starts the watchdog, closes the link and runs the handler. The order matters because starter and
 * connection use the same name and cannot hold it together.
 */
#include "reusables/ZoboLegs/Input/JoystickServerStarter.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "runtime/core/Log.hpp"

namespace zobolegs {

JoystickServerStarter::JoystickServerStarter(Handler handler, JoystickStarterServices services)
    : handler_(std::move(handler)), services_(std::move(services)), link_(services_.connections) {
    runtime::debugLog("starting joystick server...");
    const std::string problem = JoystickCalls::claimLink(link_);
    if (!problem.empty()) {
        // Another instance runs the server already. A second server would only fight over the gamepad,
        // so none is launched while this instance ends.
        services_.desktopWrapper.showMessageBox(LINK_TAKEN_MESSAGE);
        if (services_.exitApplication) services_.exitApplication();
        runtime::debugLog("error:ArgumentError=" + problem);
        // Nothing is polled or launched on this path, so processId() stays 0 and the handler is
        // not called through the link.
        return;
    }
    link_.setMessageHandler([this](const nlohmann::json& message) { receive(message); });
    link_.pollEvery(services_.scheduler, JoystickCalls::POLL_INTERVAL_MS);
    launchServer();
}

JoystickServerStarter::~JoystickServerStarter() = default;

// "C:\joy\server.exe" gives "C:\joy\", and a bare "server.exe" gives "".
std::string JoystickServerStarter::startFolderOf(std::string_view programPath) {
    const auto last = programPath.rfind('\\');
    if (last == std::string_view::npos) return "";
    return std::string(programPath.substr(0, last + 1));
}

runtime::ProcessLaunch JoystickServerStarter::launchRequest(const std::string& programPath) {
    runtime::ProcessLaunch launch;
    launch.program = programPath;
    launch.startFolder = startFolderOf(programPath);
    launch.priority = 3;
    launch.windowStatus = 1;
    return launch;
}

void JoystickServerStarter::launchServer() {
    // Each launch overwrites the id, so the watchdog checks the newest process.
    processId_ = services_.desktopWrapper.launchProcess(launchRequest(Defaults::JOYSTICK_SERVER_PATH));
}

void JoystickServerStarter::receive(const nlohmann::json& message) {
    const auto call = JoystickCalls::read(message, JoystickCalls::Receiver::Starter);
    if (!call) return;
    switch (call->name) {
    case JoystickCall::Name::ServerStarted:
        serverStarted(call->gamepadDetected);
        break;
    case JoystickCall::Name::ButtonPressed:
        joystickButtonPressed(call->button);
        break;
    case JoystickCall::Name::ButtonReleased:
        joystickButtonReleased(call->button);
        break;
    default:
        break;
    }
}

void JoystickServerStarter::serverStarted(bool gamepadDetected) {
    // The handler and the watchdog are started once, however often this is called.
    if (reported_) return;
    reported_ = true;
    services_.desktopWrapper.bringApplicationToFront();
    // The watchdog starts only here, so a server that ends before its first report is not
    // relaunched.
    watchdog_ = scope_.callEvery(WATCHDOG_INTERVAL_MS, [this] { watchdogTick(); });
    runtime::debugLog("server started... Play on...");
    // Frees the name before the handler's connection claims it.
    link_.stopPolling();
    link_.close();
    if (handler_) handler_(gamepadDetected);
}

void JoystickServerStarter::watchdogTick() {
    if (!services_.desktopWrapper.processIsOpen(processId_)) launchServer();
}

} // namespace zobolegs
