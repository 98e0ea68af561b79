/*
 * Picks the path separator for the compile type and target system, puts the wrapper's folders in
 * front of the data paths, and only then starts the application. The results live in the static
 * strings of Defaults, which are changed in place, so Defaults has to be initialised first.
 */
#include "application/Main.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/CompileType.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"

// The separator switch and the wrapper's folders in front of the data paths. Paths composed when
// Defaults initialised keep their separator; every file layer accepts both.

namespace zobolegs {
namespace {

const std::string* wrapperSeparatorOf(const std::string& targetOs) {
    if (targetOs == OperatingSystem::WINDOWS) return &Defaults::WIN_PATH_SEPARATOR;
    if (targetOs == OperatingSystem::MAC) return &Defaults::MAC_PATH_SEPARATOR;
    if (targetOs == OperatingSystem::ANDROID) return &Defaults::ANDROID_PATH_SEPARATOR;
    if (targetOs == OperatingSystem::IOS) return &Defaults::IOS_PATH_SEPARATOR;
    // Null tells the caller to leave the separator in Defaults as it stands.
    return nullptr;
}

} // namespace

void Main::runtimeLibrariesInitialized() {
    // A browser player takes neither branch and keeps the separator it already has.
    if (Defaults::COMPILE_TYPE == CompileType::DESKTOP_WRAPPER) {
        if (const std::string* separator = wrapperSeparatorOf(Defaults::TARGET_OS))
            Defaults::OS_DEPENDENT_PATH_SEPARATOR = *separator;
    } else if (Defaults::COMPILE_TYPE != CompileType::PLAYER_IN_BROWSER) {
        Defaults::OS_DEPENDENT_PATH_SEPARATOR = "/";
    }
    inializeDesktopWrapperPaths();
    initializeApplicationStart();
}

void Main::inializeDesktopWrapperPaths() {
    const std::string applicationFolder = services_.desktopWrapper.applicationFolder();
    if (applicationFolder.empty()) return;
    // Plain joining adds no separator: "/game/" and "img/" give "/game/img/", so one of the two
    // has to bring it. A second run would put the folder in front twice.
    for (std::string* path :
         {&Defaults::JOYSTICK_SERVER_PATH, &Defaults::MOVIES_FILES_PATH, &Defaults::IMAGES_FILES_PATH,
          &Defaults::HELP_TEXT_FILES_PATH, &Defaults::ANIM_FILES_PATH, &Defaults::SOUND_FILES_PATH,
          &Defaults::GAMEDATA_TEXT_FILES_PATH, &Defaults::HTML_TEXT_FILES_PATH})
        *path = applicationFolder + *path;
    Defaults::PLAYING_HYSTORY_FILE_PATH =
        services_.desktopWrapper.applicationDataFolder() + Defaults::PLAYING_HYSTORY_FILE_PATH;
}

} // namespace zobolegs
