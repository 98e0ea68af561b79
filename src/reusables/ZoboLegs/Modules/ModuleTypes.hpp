#pragma once

#include <string>

namespace zobolegs {

// The kinds of module, as MODULE_TYPE of a module's settings names them.
struct ModuleTypes {
    static inline const std::string ANIMATION = "AnimationModule";
    static inline const std::string MAIN = "MainModule";
    static inline const std::string SECTION = "SectionModule";
    static inline const std::string INFO = "InfoModule";
    static inline const std::string GAME_INTRO = "GameIntro";
    static inline const std::string GAME = "GameModule";
    static inline const std::string WEB_PAGE = "WebPage";
    static inline const std::string NO_GRAPHICS_MODULE = "NoGraphicsModule";
    static inline const std::string BONUS_GAME = "bonusGame";
};

} // namespace zobolegs
