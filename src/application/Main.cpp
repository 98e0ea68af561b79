/*
 * Carries the application from its arrival on the stage to the request for its first module.
 * Start-up is a chain of steps in which some end by waiting for a callback: from the desktop
 * wrapper, from the joystick starter or from the module loader. The flags started_,
 * runningFromDesktopWrapper_ and loaderReported_ tell a later step what has already happened, so
 * they must be set before the step that reads them. A runtime must exist throughout, since the
 * stage and the scheduler are taken from the current one.
 */
#include "application/Main.hpp"

#include "application/ApplicationCommand.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/DebugModes.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/Input/JoystickServerConnection.hpp"
#include "reusables/ZoboLegs/Input/JoystickServerStarter.hpp"
#include "reusables/ZoboLegs/utils/PrototypeAddOns.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputEvents.hpp"
#include "runtime/input/Keys.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace zobolegs {
namespace {

// Main's constructor is protected, so std::make_shared cannot call it; this derived type gives it
// a public one.
struct MakeShared : Main {
    MakeShared(ApplicationServices services, StartUpHooks hooks)
        : Main(std::move(services), std::move(hooks)) {}
};

// Without a space find() gives npos and substr() returns the whole text: "Windows 10" becomes
// "Windows", "Linux" stays as it is, and an empty text stays empty.
std::string firstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

// The characters pass as unsigned char because std::tolower is undefined for negative values,
// which a plain char may hold for non-ASCII bytes.
std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool mobileTarget() {
    return Defaults::TARGET_OS == OperatingSystem::ANDROID || Defaults::TARGET_OS == OperatingSystem::IOS;
}

} // namespace

std::shared_ptr<Main> Main::create(ApplicationServices services, StartUpHooks hooks) {
    std::shared_ptr<Main> application = std::make_shared<MakeShared>(std::move(services), std::move(hooks));
    if (application->stage() != nullptr)
        application->startUp();
    else
        application->addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, application.get(),
                                      &Main::addedToStage);
    return application;
}

// The connection is built from the member services_, as the parameter has been moved from by then.
// This relies on services_ being declared before applicationLocalConnection_ in the class.
Main::Main(ApplicationServices services, StartUpHooks hooks)
    : runtime::DisplayObjectContainer(runtime::DisplayKind::Container), services_(std::move(services)),
      hooks_(std::move(hooks)), applicationLocalConnection_(services_.localConnections) {}

// Defined here, where JoystickServerStarter is a complete type: the header only declares it, and
// destroying the unique_ptr needs the full definition.
Main::~Main() = default;

// Looks only at the stage's direct children and takes the first Main; one nested deeper is not
// found. exists() is asked first, so a call without a runtime gives nullptr.
Main* Main::applicationInstance() {
    if (!runtime::Runtime::exists()) return nullptr;
    for (const auto& child : runtime::Runtime::current().stage().children())
        if (auto* application = dynamic_cast<Main*>(child.get())) return application;
    return nullptr;
}

runtime::Stage& Main::applicationStage() {
    return runtime::Runtime::current().stage();
}

std::string Main::hostOsName() const {
    return services_.hostOsName.empty() ? runtime::NativeApp::hostOsName() : services_.hostOsName;
}

void Main::addedToStage() {
    removeEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, this, &Main::addedToStage);
    startUp();
}

void Main::startUp() {
    // Set before any work is done, so a second call, whether from create() or from the stage
    // event, does nothing.
    if (started_) return;
    started_ = true;
    runtime::Stage& stage = applicationStage();
    stage.setColor(0xFFFFFF);
    stage.setFrameRate(25);

    if (Defaults::DEBUG_MODE == DebugModes::DISPLAY_TEXT_DEBUG) Utils::initializeTextStage();
    if (mobileTarget() && firstWord(hostOsName()) != "Windows") installMobileKeys();
    preventRunningOfMacCompiledContentOnWindows();
    testForApplicationUniqueInstance();

    if (Defaults::COMPILE_TYPE != CompileType::DESKTOP_WRAPPER) {
        runtimeLibrariesInitialized();
        return;
    }
    // Here startUp() ends with start-up unfinished: the rest runs when the wrapper calls back.
    services_.desktopWrapper.initialize(runtime::Runtime::current().scheduler(),
                                        scope().bind([this] { runtimeLibrariesInitialized(); }));
}

void Main::installMobileKeys() {
    runtime::Stage& stage = applicationStage();
    listen(stage, runtime::DisplayEvent::DEACTIVATE, &Main::deactivateAplication);
    listen(stage, runtime::KeyboardEvent::KEY_DOWN, &Main::closeAplication);
    // Touch reaches the stage as single touch points: the input router follows the first finger only.
    services_.nativeApp.setIdleMode(runtime::NativeApp::IdleMode::Normal);
    mobileKeysActive_ = true;
}

void Main::deactivateAplication() {
    services_.nativeApp.setIdleMode(runtime::NativeApp::IdleMode::Normal);
}

// Keys other than these three are left alone. The handler is installed only for Android and iOS
// targets, so it calls the native exit directly, after putting the idle mode back to normal.
void Main::closeAplication(runtime::Event& event) {
    const auto* key = event.as<runtime::KeyboardEvent>();
    if (key == nullptr) return;
    if (key->keyCode != runtime::Keys::BACK && key->keyCode != runtime::Keys::MENU &&
        key->keyCode != runtime::Keys::END)
        return;
    services_.nativeApp.setIdleMode(runtime::NativeApp::IdleMode::Normal);
    services_.nativeApp.exit(0);
}

void Main::preventRunningOfMacCompiledContentOnWindows() {
    // All three conditions must hold: the switch is on, the build targets the Mac, and the host's
    // name begins with the word "windows" in any letter case.
    if (Defaults::PREVENT_RUNNING_OF_MAC_COMPILED_CONTENT_ON_WINDOWS &&
        Defaults::TARGET_OS == OperatingSystem::MAC && lowerCase(firstWord(hostOsName())) == "windows")
        ApplicationCommand::quit(services_);
}

void Main::testForApplicationUniqueInstance() {
    bool claimed = false;
    try {
        claimed = applicationLocalConnection_.claim(Defaults::PROJECT_NAME);
    } catch (const std::exception& error) {
        // Without a safe place for the name there is no telling whether another instance runs; a game
        // that will not start helps nobody, so this one goes on.
        runtime::debugLog(std::string("Main: single-instance check skipped: ") + error.what());
        return;
    }
    if (claimed) return;
    runtime::debugLog("Main: another instance of " + Defaults::PROJECT_NAME + " is running");
    // Only Mac and Windows targets end here. On any other target a second instance leaves just the
    // debug line and carries on without the name.
    const bool quits =
        Defaults::TARGET_OS == OperatingSystem::MAC || Defaults::TARGET_OS == OperatingSystem::WINDOWS;
    // Whoever started this one sees why nothing opened.
    if (quits)
        std::fprintf(stderr, "tikolo: %s is already running; this start ends\n",
                     Defaults::PROJECT_NAME.c_str());
    // Windows goes through the wrapper's exit, which itself turns to the quit command when no
    // wrapper is present.
    if (Defaults::TARGET_OS == OperatingSystem::MAC)
        ApplicationCommand::quit(services_);
    else if (Defaults::TARGET_OS == OperatingSystem::WINDOWS)
        ApplicationCommand::wrapperExit(services_);
}

void Main::initializeApplicationStart() {
    runtime::Stage& stage = applicationStage();
    // The wrapper is recognised by its folder, not by the build kind. A wrapper build whose folder
    // is empty therefore takes the next branch and opens full screen, as it is not a browser build
    // either.
    if (!services_.desktopWrapper.applicationFolder().empty()) {
        if (Defaults::KID_SAFE_ENABLED) {
            if (hooks_.enableKidSafeSystem)
                hooks_.enableKidSafeSystem();
            else
                runtime::debugLog("Main: no kid-safe system to enable");
        }
        if (Defaults::ENABLE_CONTEXT_MENU) {
            if (hooks_.initializeContextMenu)
                hooks_.initializeContextMenu();
            else
                runtime::debugLog("Main: no context menu to initialise");
        }
        // Must be set before the gamepad step below, where it decides which of two places starts
        // the application.
        runningFromDesktopWrapper_ = true;
        stage.displayState = "normal";
    } else if (Defaults::COMPILE_TYPE != CompileType::PLAYER_IN_BROWSER) {
        stage.displayState = "fullScreenInteractive";
    } else {
        stage.displayState = "normal";
    }
    stage.stageFocusRect = false;
    stage.scaleMode = "exactFit";

    if (hooks_.initializeRewards)
        hooks_.initializeRewards(Defaults::DOMAINS_GAMES_LEVELS_TREE,
                                 Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES);
    else
        runtime::debugLog("Main: no rewards system to initialise");
    PrototypeAddOns::initialize();

    if (Defaults::USE_GAMEPAD_INPUT)
        initializeGamepad();
    else
        startApplication();
}

void Main::initializeGamepad() {
    JoystickStarterServices starterServices{services_.desktopWrapper, runtime::Runtime::current().scheduler(),
                                            [this] { ApplicationCommand::exit(services_); },
                                            services_.localConnections};
    joystickServerStarter_ = std::make_unique<JoystickServerStarter>(
        [this](bool gamepadDetected) { joystickServerStarted(gamepadDetected); }, std::move(starterServices));
    // Inside the wrapper the application starts without waiting for the joystick server; elsewhere
    // joystickServerStarted() starts it. Both test the same flag with opposite sense, so only one
    // of them does.
    if (runningFromDesktopWrapper_) startApplication();
}

void Main::joystickServerStarted(bool gamepadDetected) {
    // The connection is made even when no gamepad was detected; the result is passed on to it.
    joystickServerConnection_ = JoystickServerConnection::create(
        gamepadDetected, runtime::Runtime::current().scheduler(), services_.localConnections);
    if (!runningFromDesktopWrapper_) startApplication();
}

void Main::startApplication() {
    screenOrientation_ = "landscape";
    if (!hooks_.makeModuleLoader) {
        runtime::debugLog("Main: no module loader to create");
        return;
    }
    // The loader may report ready while the hook is still running, when moduleLoader_ is not yet
    // assigned. The hook may also return null, and then start-up ends here without a module.
    moduleLoader_ = hooks_.makeModuleLoader(scope().bind([this] { loaderCreated(); }));
    if (!moduleLoader_) return;
    // For a LoadingScreenLoader this is what sets the background loading, as it waits for its
    // holder to reach the stage.
    addChild(moduleLoader_->displayObject());
    // A loader that reported while it was being made is answered now that it is in place.
    if (loaderReported_) loaderCreated();
}

// A report that comes before moduleLoader_ is assigned is only noted in loaderReported_;
// startApplication() then calls this again once the loader's display object has been added.
void Main::loaderCreated() {
    loaderReported_ = true;
    if (!moduleLoader_) return;
    moduleLoader_->loadModule(Defaults::FIRST_LOADED_MODULE_INITIALIZER_CLASS);
}

} // namespace zobolegs
