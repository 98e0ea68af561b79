#pragma once

#include "reusables/ZoboLegs/utils/ClassRef.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/services/LocalConnection.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

// The platform services the application is given by the program that runs it. They must outlive it.
struct ApplicationServices {
    runtime::NativeApp& nativeApp;
    // Present in desktop builds, absent in every other one.
    runtime::DesktopWrapper& desktopWrapper;
    // The runtime's quit command; empty: the native exit with code 0 (on Linux both end the event loop).
    std::function<void()> quit;
    // Where the single-instance and joystick links keep their sockets (empty: the user's runtime folder).
    runtime::LocalConnectionOptions localConnections;
    // The host operating system's name; empty: the system's own (NativeApp::hostOsName()).
    std::string hostOsName;
};

// The part of the module loader that start-up relies on: a display container of all screens that calls
// its ready handler once its loading background is on screen, and loads a module on request.
class StartUpLoader {
public:
    virtual ~StartUpLoader() = default;
    // Added as the application's child.
    virtual runtime::DisplayObjectPtr displayObject() = 0;
    virtual void loadModule(const InitializerClass& initializerClass) = 0;
};

// The subsystems start-up hands over to. Each is called when present; a missing one is told in a debug
// line and skipped, so that start-up can run before those subsystems exist.
struct StartUpHooks {
    using LevelsTree = std::vector<std::array<int, 3>>;
    using RewardableGames = std::vector<std::vector<int>>;

    // Progress: initialises the rewards system with DOMAINS_GAMES_LEVELS_TREE and
    // REWARDABLE_GAMES_PER_DOMAIN_INDEXES of Defaults.
    std::function<void(const LevelsTree&, const RewardableGames&)> initializeRewards;
    // Makes the module loader with its ready handler.
    std::function<std::shared_ptr<StartUpLoader>(std::function<void()> loaderCreated)> makeModuleLoader;
    // Inside the desktop wrapper, when KID_SAFE_ENABLED and ENABLE_CONTEXT_MENU are on.
    std::function<void()> enableKidSafeSystem;
    std::function<void()> initializeContextMenu;
};

} // namespace zobolegs
