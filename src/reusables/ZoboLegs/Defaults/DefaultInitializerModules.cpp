/*
 * Fills one table of settings classes when an entry is first asked for and hands out references
 * into it from then on. The exit class depends on the target system, so the shared defaults are
 * set up before the table is filled.
 */
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"

namespace zobolegs {

// Holds the one table of the run. A refill writes into it in place, so references given out
// earlier stay valid and show the new values.
DefaultInitializerModules::Catalogue& DefaultInitializerModules::filled() {
    static Catalogue catalogue;
    return catalogue;
}

const DefaultInitializerModules::Catalogue& DefaultInitializerModules::catalogue() {
    initialize();
    return filled();
}

void DefaultInitializerModules::initialize() {
    if (initialized) return;
    reinitialize();
}

void DefaultInitializerModules::reinitialize() {
    // TARGET_OS is read below and must have its value by then.
    Defaults::initialize();
    Catalogue& c = filled();
    c.MAIN = InitializerClass(ClassNames::MAIN);
    c.ABOUT = InitializerClass(ClassNames::ABOUT);
    c.KORVALO_WEBPAGE = InitializerClass(ClassNames::KORVALO_WEBPAGE);
    c.KIDORA_WEBPAGE = InitializerClass(ClassNames::KIDORA_WEBPAGE);
    c.MAC_BOARDS = InitializerClass(ClassNames::MAC_BOARDS);
    c.WIN_BOARDS = InitializerClass(ClassNames::WIN_BOARDS);
    c.VERDINO = InitializerClass(ClassNames::VERDINO);
    c.FACEBOOK_WEBPAGE = InitializerClass(ClassNames::FACEBOOK_WEBPAGE);
    c.GENERAL_HELP = InitializerClass(ClassNames::GENERAL_HELP);
    c.ZOBO_SONG = InitializerClass(ClassNames::ZOBO_SONG);
    c.WALLPAPERS = InitializerClass(ClassNames::WALLPAPERS);
    c.REWARD_MODULE = InitializerClass(ClassNames::REWARD_MODULE);

    // The desktop screen unless the target is Android (iOS keeps the desktop one too).
    c.EXIT = InitializerClass(Defaults::TARGET_OS == OperatingSystem::ANDROID ? ClassNames::ANDROID_EXIT
                                                                              : ClassNames::DESKTOP_EXIT);
    // Set last, so a first fill that throws is tried again at the next use.
    initialized = true;
}

} // namespace zobolegs
