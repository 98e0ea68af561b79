// The program: the platform shell, then the application object on its stage.
#include "application/Main.hpp"
#include "application/StartUpModuleLoader.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/FloatingTools/CompanionClasses.hpp"
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/backend/App.hpp"
#include "runtime/backend/headless/Trace.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"
#include "specialized/GameClasses.hpp"

#include <cstdio>
#include <exception>

namespace {

int runGame(runtime::App& app) {
    using zobolegs::Defaults;
    const auto presence = Defaults::COMPILE_TYPE == zobolegs::CompileType::DESKTOP_WRAPPER
                              ? runtime::DesktopWrapper::Presence::Present
                              : runtime::DesktopWrapper::Presence::Absent;
    runtime::DesktopWrapper wrapper(presence);
    // The wrapper's exit ends the event loop, so everything it launched is stopped on the way out.
    wrapper.setExitHandler([&app] { app.requestExit(0); });
    zobolegs::registerProgressEngines();
    zobolegs::registerCompanions();
    const int exitCode = app.run([&](runtime::App& shell) {
        specialized::registerGameClasses();
        Defaults::initialize();
        // --module names the settings class of the first screen (for checks and tests).
        if (!shell.options().module.empty())
            Defaults::FIRST_LOADED_MODULE_INITIALIZER_CLASS =
                zobolegs::InitializerClass(shell.options().module);
        zobolegs::ApplicationServices services{
            shell.nativeApp(), wrapper, [&shell] { shell.requestExit(0); }, {}, {}};
        zobolegs::StartUpHooks hooks;
        hooks.initializeRewards = [&wrapper](const auto& tree, const auto& rewardable) {
            zobolegs::RewardsSystem::initialize(tree, rewardable, wrapper);
        };
        hooks.makeModuleLoader = [&shell](std::function<void()> loaderCreated) {
            return std::make_shared<zobolegs::StartUpModuleLoader>(
                std::move(loaderCreated),
                [&shell](const std::string& name) { shell.trace().moduleLoaded(name); });
        };
        shell.runtime().stage().addChild(zobolegs::Main::create(std::move(services), std::move(hooks)));
    });
    // Progress holds the wrapper's file service, which ends here.
    zobolegs::RewardsSystem::unload();
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    try {
        runtime::App app(runtime::AppOptions::parse(argc, argv));
        return runGame(app);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tikolo: %s\n", e.what());
        return 1;
    }
}
