#pragma once

#include "reusables/ZoboLegs/utils/ClassRef.hpp"

#include <string>

namespace zobolegs {

// The settings classes of the standard side modules, by qualified name. The side modules register
// their classes under these names (ClassRegistry of the settings base); the framework only names them.
struct DefaultInitializerModules {
    struct ClassNames {
        static inline const std::string MAIN = "mod_0_0_0::Initializer";
        static inline const std::string ABOUT = "mod_0_0_0::About::Initializer";
        static inline const std::string KORVALO_WEBPAGE = "mod_0_0_0::About::KorvaloInitializer";
        static inline const std::string KIDORA_WEBPAGE = "mod_0_0_0::About::KidoraInitializer";
        static inline const std::string MAC_BOARDS = "mod_0_0_0::BoardsModule::mac::Initializer";
        static inline const std::string WIN_BOARDS = "mod_0_0_0::BoardsModule::win::Initializer";
        static inline const std::string VERDINO = "mod_0_0_0::Verdino::Initializer";
        static inline const std::string ANDROID_EXIT = "mod_0_0_0::ExitModule::android::Initializer";
        static inline const std::string DESKTOP_EXIT = "mod_0_0_0::ExitModule::win_mac::Initializer";
        static inline const std::string FACEBOOK_WEBPAGE = "mod_0_0_0::Facebook::Initializer";
        static inline const std::string GENERAL_HELP = "mod_0_0_0::GeneralHelp::Initializer";
        static inline const std::string ZOBO_SONG = "mod_0_0_0::ZoboSong::Initializer";
        static inline const std::string WALLPAPERS = "mod_0_0_0::Wallpapers::Initializer";
        static inline const std::string REWARD_MODULE = "mod_0_0_0::RewardModule::Initializer";
    };

    // Fills the catalogue (EXIT by Defaults::TARGET_OS, so Defaults is initialised first); later calls
    // do nothing.
    static void initialize();
    // Fills it afresh from the current Defaults::TARGET_OS (tests).
    static void reinitialize();

    static inline InitializerClass MAIN;
    static inline InitializerClass ABOUT;
    static inline InitializerClass KORVALO_WEBPAGE;
    static inline InitializerClass KIDORA_WEBPAGE;
    static inline InitializerClass MAC_BOARDS;
    static inline InitializerClass WIN_BOARDS;
    static inline InitializerClass VERDINO;
    // The exit screen of the target: the Android one on ANDROID, the desktop one elsewhere.
    static inline InitializerClass EXIT;
    static inline InitializerClass FACEBOOK_WEBPAGE;
    static inline InitializerClass GENERAL_HELP;
    static inline InitializerClass ZOBO_SONG;
    static inline InitializerClass WALLPAPERS;
    static inline InitializerClass REWARD_MODULE;

private:
    static inline bool initialized = false;
};

} // namespace zobolegs
