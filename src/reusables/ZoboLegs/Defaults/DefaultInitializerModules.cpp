#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"

namespace zobolegs {

void DefaultInitializerModules::initialize() {
    if (initialized) return;
    reinitialize();
}

void DefaultInitializerModules::reinitialize() {
    Defaults::initialize();
    MAIN = InitializerClass(ClassNames::MAIN);
    ABOUT = InitializerClass(ClassNames::ABOUT);
    KORVALO_WEBPAGE = InitializerClass(ClassNames::KORVALO_WEBPAGE);
    KIDORA_WEBPAGE = InitializerClass(ClassNames::KIDORA_WEBPAGE);
    MAC_BOARDS = InitializerClass(ClassNames::MAC_BOARDS);
    WIN_BOARDS = InitializerClass(ClassNames::WIN_BOARDS);
    VERDINO = InitializerClass(ClassNames::VERDINO);
    FACEBOOK_WEBPAGE = InitializerClass(ClassNames::FACEBOOK_WEBPAGE);
    GENERAL_HELP = InitializerClass(ClassNames::GENERAL_HELP);
    ZOBO_SONG = InitializerClass(ClassNames::ZOBO_SONG);
    WALLPAPERS = InitializerClass(ClassNames::WALLPAPERS);
    REWARD_MODULE = InitializerClass(ClassNames::REWARD_MODULE);

    // The desktop screen unless the target is Android (iOS keeps the desktop one too).
    EXIT = InitializerClass(ClassNames::DESKTOP_EXIT);
    if (Defaults::TARGET_OS == OperatingSystem::ANDROID) EXIT = InitializerClass(ClassNames::ANDROID_EXIT);
    initialized = true;
}

} // namespace zobolegs
