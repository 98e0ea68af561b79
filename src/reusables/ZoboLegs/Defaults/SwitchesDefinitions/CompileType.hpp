#pragma once

#include <string>

namespace zobolegs {

// Build kinds (the COMPILE_TYPE switch).
struct CompileType {
    // Runs inside the desktop wrapper: start-up brings the wrapper up first.
    static inline const std::string DESKTOP_WRAPPER = "compiledWithDesktopWrapper";
    // The stand-alone runtime build; what ships.
    static inline const std::string PLAYER = "compiledWithPlayer";
    // Run from the development environment; behaves as PLAYER.
    static inline const std::string PLAYER_DEVELOP = "compiledWithPlayerDevelop";
    // Runs inside a web browser: paths use "/" from the start and there is no full screen.
    static inline const std::string PLAYER_IN_BROWSER = "playerInBrowser";
};

} // namespace zobolegs
