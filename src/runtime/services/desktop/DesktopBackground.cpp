/*
 * Picks the commands that set a wallpaper on a given desktop and runs them in order.
 * wallpaperCommands chooses from its two arguments alone and starts nothing; setDesktopWallpaper
 * reads the desktop's name from the environment, asks for the commands and hands them to the
 * spawner one by one. A run stops at the first command that does not end with status 0, and the
 * ones before it are not undone.
 */
#include "runtime/services/desktop/DesktopBackground.hpp"

#include "runtime/services/web/WebServices.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace runtime {
namespace {

// Compares whole entries of a colon-separated list, so "UNITY7" does not match "UNITY". The list
// is put in upper case but `desktop` is not, so callers must pass upper-case names.
bool names(const std::string& desktops, const std::string& desktop) {
    std::string upper = desktops;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    std::size_t start = 0;
    while (start <= upper.size()) {
        // The last entry has no colon after it: find gives npos, and min turns that into the
        // text's length. For "UBUNTU:GNOME" the entries are 0 to 6 and 7 to 12; start then becomes
        // 13, past the length 12, and the loop ends.
        const auto end = std::min(upper.find(':', start), upper.size());
        if (upper.compare(start, end - start, desktop) == 0) return true;
        start = end + 1;
    }
    return false;
}

} // namespace

std::optional<std::vector<std::vector<std::string>>> wallpaperCommands(const std::string& currentDesktop,
                                                                       const std::string& picturePath) {
    // The GNOME and Cinnamon settings take the picture as an address, the other desktops take the
    // plain path.
    const std::string uri = webAddressOf(picturePath);
    using Commands = std::vector<std::vector<std::string>>;
    for (const char* gnomeLike : {"GNOME", "UNITY", "BUDGIE", "PANTHEON"})
        if (names(currentDesktop, gnomeLike))
            return Commands{{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri},
                            {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri},
                            {"gsettings", "set", "org.gnome.desktop.background", "picture-options", "zoom"}};
    if (names(currentDesktop, "X-CINNAMON") || names(currentDesktop, "CINNAMON"))
        return Commands{{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri}};
    if (names(currentDesktop, "MATE"))
        return Commands{{"gsettings", "set", "org.mate.background", "picture-filename", picturePath}};
    if (names(currentDesktop, "XFCE"))
        return Commands{{"xfconf-query", "-c", "xfce4-desktop", "-p",
                         "/backdrop/screen0/monitor0/workspace0/last-image", "-n", "-t", "string", "-s",
                         picturePath}};
    if (names(currentDesktop, "KDE")) return Commands{{"plasma-apply-wallpaperimage", picturePath}};
    if (names(currentDesktop, "LXQT")) return Commands{{"pcmanfm-qt", "--set-wallpaper=" + picturePath}};
    if (names(currentDesktop, "LXDE")) return Commands{{"pcmanfm", "--set-wallpaper=" + picturePath}};
    return std::nullopt;
}

bool setDesktopWallpaper(const std::string& picturePath, ProcessSpawner& spawner, std::string& why) {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    const std::string name = desktop ? desktop : "";
    const auto commands = wallpaperCommands(name, picturePath);
    if (!commands) {
        why = name.empty() ? "no desktop is named (XDG_CURRENT_DESKTOP is not set)"
                           : "the desktop \"" + name + "\" has no wallpaper setting the game knows";
        return false;
    }
    for (const auto& argv : *commands) {
        const auto status = spawner.run(argv);
        if (!status || *status != 0) {
            why =
                "\"" + argv.front() + "\" " +
                (status ? "failed with status " + std::to_string(*status) : std::string("could not be run"));
            return false;
        }
    }
    return true;
}

} // namespace runtime
