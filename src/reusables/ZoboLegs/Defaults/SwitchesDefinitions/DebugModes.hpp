#pragma once

#include <string>

namespace zobolegs {

// Debug kinds (the DEBUG_MODE switch).
struct DebugModes {
    static inline const std::string DESKTOP_WRAPPER_DEBUG = "DesktopWrapperDebug";
    static inline const std::string PLAYER_DEBUG = "PlayerDebug";
    // No debug output; what ships.
    static inline const std::string NO_DEBUG = "NoDebug";
    // Debug lines are shown in a text field on top of the stage.
    static inline const std::string DISPLAY_TEXT_DEBUG = "displayTextDebug";
};

} // namespace zobolegs
