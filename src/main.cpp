// The program: the platform shell, then the application object on its stage.
#include "application/Main.hpp"
#include "application/StartUpFailure.hpp"
#include "application/StartUpModuleLoader.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/FloatingTools/CompanionClasses.hpp"
#include "reusables/ZoboLegs/Modules/ContextMenu.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/backend/App.hpp"
#include "runtime/backend/headless/Trace.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"
#include "runtime/services/web/NetworkPresence.hpp"
#include "runtime/services/web/WebServices.hpp"
#include "runtime/services/web/WebViewProcess.hpp"
#include "specialized/GameClasses.hpp"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace {

// A headless run is offline, shows no web page and starts no browser; a window shows pages in the web
// view program.
void setUpWebServices(runtime::App& shell, runtime::DesktopWrapper& wrapper) {
    auto& web = shell.runtime().web();
    web.setMessageBoxHandler(
        [&wrapper](const std::string& text) { wrapper.showMessageBox(text, "ZoboTap - Tikolo"); });
    if (shell.options().headless) {
        web.setBrowserFactory([] {
            return std::make_unique<runtime::UnavailableBrowser>("a headless run shows no web pages");
        });
        web.setConnectionCheck([] { return false; });
        web.setSystemBrowserEnabled(false);
        return;
    }
    web.setBrowserFactory([&shell] {
        return runtime::makeSystemBrowser(shell.runtime().scheduler(),
                                          runtime::webViewProgramBesideExecutable(),
                                          [&shell] { return shell.nativeApp().windowHandle(); });
    });
    web.setConnectionCheck(runtime::networkInterfaceUp);
}

int runGame(runtime::App& app) {
    using zobolegs::Defaults;
    // The build's own switch: Defaults is not initialised yet at this point.
    const auto presence =
        zobolegs::BuildSwitches::ofBuild().compileType == zobolegs::CompileType::DESKTOP_WRAPPER
            ? runtime::DesktopWrapper::Presence::Present
            : runtime::DesktopWrapper::Presence::Absent;
    // The wrapper's folder is the one that holds the data folder, as it is for the runtime.
    runtime::DesktopWrapperOptions folders;
    folders.applicationFolder = app.runtime().applicationFolder();
    runtime::DesktopWrapper wrapper(presence, std::move(folders));
    // The wrapper's exit ends the event loop, so everything it launched is stopped on the way out.
    wrapper.setExitHandler([&app] { app.requestExit(0); });
    zobolegs::registerProgressEngines();
    zobolegs::registerCompanions();
    const int exitCode = app.run([&](runtime::App& shell) {
        specialized::registerGameClasses();
        setUpWebServices(shell, wrapper);
        Defaults::initialize();
        // --module names the settings class of the first screen (for checks and tests).
        if (!shell.options().module.empty()) {
            const zobolegs::InitializerClass first(shell.options().module);
            if (!first.isRegistered<zobolegs::ModuleInitializer>())
                throw runtime::UsageError("--module " + shell.options().module +
                                          ": no screen has that name (the settings class of a screen, "
                                          "such as mod_2_2_1::Initializer)");
            Defaults::FIRST_LOADED_MODULE_INITIALIZER_CLASS = first;
        }
        zobolegs::ApplicationServices services{
            shell.nativeApp(), wrapper, [&shell] { shell.requestExit(0); }, {}, {}};
        zobolegs::StartUpHooks hooks;
        hooks.initializeRewards = [&wrapper](const auto& tree, const auto& rewardable) {
            zobolegs::RewardsSystem::initialize(tree, rewardable, wrapper);
        };
        hooks.initializeContextMenu = [] { zobolegs::ContextMenu::initialize(); };
        hooks.makeModuleLoader = [&shell, &wrapper](std::function<void()> loaderCreated) {
            return std::make_shared<zobolegs::StartUpModuleLoader>(
                std::move(loaderCreated), [&shell](const std::string& name) { shell.screenShown(name); },
                [&shell, &wrapper](const std::string& file) {
                    zobolegs::reportStartUpFailure("the graphics " + file + ", which every screen needs," +
                                                       " cannot be loaded (the line above says why)",
                                                   wrapper,
                                                   [&shell](int status) { shell.requestExit(status); });
                });
        };
        shell.runtime().stage().addChild(zobolegs::Main::create(std::move(services), std::move(hooks)));
    });
    zobolegs::ContextMenu::unload();
    // The run's module sequences hold tweens of the runtime, which ends with the shell.
    Defaults::CUSTOM_MODULE_SEQUENCE.reset();
    Defaults::GAME_START_MODULE_SEQUENCE.reset();
    // Progress holds the wrapper's file service, which ends here.
    zobolegs::RewardsSystem::unload();
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    // One malloc arena for every thread: each thread that allocates (the sound's, the decoder's, the
    // ones a first frame rasterises on) otherwise gets an arena of its own that keeps what it freed,
    // 1-4 MB each, about 11 MB in all once a screen has been rasterised on four threads.
    mallopt(M_ARENA_MAX, 1);
    // Blocks from 128 KB up (a picture's pixels, a canvas being painted, a decoded sentence) get
    // mappings of their own, handed back to the system when freed. glibc otherwise raises this
    // threshold to the largest block freed so far: after the first window-sized picture is let go,
    // pictures are carved from the heap, and what they leave when freed stays resident (4-5 MB of a
    // full-screen game, and 30 MB for a moment when a window-sized scene follows another).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The SVG library draws filters on a pool of its own, a thread per core, whose threads spin a while
    // after each picture: 10-20 ms for one small blurred picture and a few percent of a core while a
    // screen waits. The game's art draws its shadows without filters; should a picture have one, the
    // pool gets one thread (a screen's pictures are already drawn on several). Set before any thread
    // starts; a value set from outside is kept.
    setenv("RAYON_NUM_THREADS", "1", 0);
    try {
        auto options = runtime::AppOptions::parse(argc, argv);
        if (options.help) {
            std::fputs(runtime::AppOptions::usage("tikolo").c_str(), stdout);
            return 0;
        }
        options.rejectRest();
        runtime::App app(std::move(options));
        return runGame(app);
    } catch (const runtime::UsageError& e) {
        std::fprintf(stderr, "tikolo: %s\n%s", e.what(), runtime::AppOptions::usage("tikolo").c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tikolo: %s\n", e.what());
        return 1;
    }
}
