/*
 * Chooses how the program ends and makes sure some exit is called. The exit() without arguments
 * finds the running Main and passes its services to the other overload, which picks a route; the
 * wrapper route falls back to quit(), and quit() to the native exit.
 */
#include "application/ApplicationCommand.hpp"

#include "application/Main.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "runtime/core/Error.hpp"

namespace zobolegs {

void ApplicationCommand::exit() {
    const Main* application = Main::applicationInstance();
    if (application == nullptr)
        throw runtime::Error("ApplicationCommand.exit() : no application is running.");
    exit(application->services());
}

void ApplicationCommand::exit(const ApplicationServices& services) {
    // The build kind is tested before the target, so a wrapper build takes the wrapper route
    // whatever TARGET_OS says.
    if (Defaults::COMPILE_TYPE == CompileType::DESKTOP_WRAPPER)
        wrapperExit(services);
    else if (Defaults::TARGET_OS == OperatingSystem::ANDROID || Defaults::TARGET_OS == OperatingSystem::IOS)
        services.nativeApp.exit(0);
    else
        quit(services);
}

void ApplicationCommand::quit(const ApplicationServices& services) {
    if (services.quit)
        services.quit();
    else
        services.nativeApp.exit(0);
}

void ApplicationCommand::wrapperExit(const ApplicationServices& services) {
    if (services.desktopWrapper.present())
        services.desktopWrapper.exitApplication();
    else
        quit(services);
}

} // namespace zobolegs
