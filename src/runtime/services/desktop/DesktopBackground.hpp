#pragma once

#include "runtime/services/ProcessSpawner.hpp"

#include <optional>
#include <string>
#include <vector>

namespace runtime {

// The commands that make a picture the desktop's wallpaper on the desktop XDG_CURRENT_DESKTOP names
// ("GNOME", "ubuntu:GNOME", "XFCE", "KDE", ...); none for a desktop without a known setting.
std::optional<std::vector<std::vector<std::string>>> wallpaperCommands(const std::string& currentDesktop,
                                                                       const std::string& picturePath);

// Makes the picture (an absolute path) the wallpaper of the user's desktop; false, with the reason in
// `why`, when the desktop has no known setting or its command fails. Each command is started from an
// argument list, never through a shell.
bool setDesktopWallpaper(const std::string& picturePath, ProcessSpawner& spawner, std::string& why);

} // namespace runtime
