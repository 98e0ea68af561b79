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
        static inline const std::string KORVALO_WEBPAGE = "mod_0_0_0::About::WebPageModules::KorvaloInitializer";
        static inline const std::string KIDORA_WEBPAGE = "mod_0_0_0::About::WebPageModules::KidoraInitializer";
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

    // The catalogue fills itself on first use (EXIT by Defaults::TARGET_OS, so Defaults is initialised
    // first); initialize() does that at once, later calls do nothing.
    static void initialize();
    // Fills it afresh from the current Defaults::TARGET_OS (tests).
    static void reinitialize();

    static const InitializerClass& MAIN() { return catalogue().MAIN; }
    static const InitializerClass& ABOUT() { return catalogue().ABOUT; }
    static const InitializerClass& KORVALO_WEBPAGE() { return catalogue().KORVALO_WEBPAGE; }
    static const InitializerClass& KIDORA_WEBPAGE() { return catalogue().KIDORA_WEBPAGE; }
    static const InitializerClass& MAC_BOARDS() { return catalogue().MAC_BOARDS; }
    static const InitializerClass& WIN_BOARDS() { return catalogue().WIN_BOARDS; }
    static const InitializerClass& VERDINO() { return catalogue().VERDINO; }
    // The exit screen of the target: the Android one on ANDROID, the desktop one elsewhere.
    static const InitializerClass& EXIT() { return catalogue().EXIT; }
    static const InitializerClass& FACEBOOK_WEBPAGE() { return catalogue().FACEBOOK_WEBPAGE; }
    static const InitializerClass& GENERAL_HELP() { return catalogue().GENERAL_HELP; }
    static const InitializerClass& ZOBO_SONG() { return catalogue().ZOBO_SONG; }
    static const InitializerClass& WALLPAPERS() { return catalogue().WALLPAPERS; }
    static const InitializerClass& REWARD_MODULE() { return catalogue().REWARD_MODULE; }

private:
    struct Catalogue {
        InitializerClass MAIN;
        InitializerClass ABOUT;
        InitializerClass KORVALO_WEBPAGE;
        InitializerClass KIDORA_WEBPAGE;
        InitializerClass MAC_BOARDS;
        InitializerClass WIN_BOARDS;
        InitializerClass VERDINO;
        InitializerClass EXIT;
        InitializerClass FACEBOOK_WEBPAGE;
        InitializerClass GENERAL_HELP;
        InitializerClass ZOBO_SONG;
        InitializerClass WALLPAPERS;
        InitializerClass REWARD_MODULE;
    };
    static const Catalogue& catalogue();
    static Catalogue& filled();
    static inline bool initialized = false;
};

} // namespace zobolegs
