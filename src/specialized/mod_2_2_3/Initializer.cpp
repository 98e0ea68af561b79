/*
 * Sets up one game level: the constructor fills in its settings and names the game class by
 * string, while traits() supplies the values that ModuleCode passes to the clock level class.
 */
#include "specialized/mod_2_2_3/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace mod_2_2_3 {

using zobolegs::MenuButtons;

Initializer::Initializer() {
    MODULE_ID.set(2, 2, 3);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "mod_2_2_1\\mod_2_2_3.anim";
    addMenuButton(MenuButtons::HOME);
    addMenuButton(MenuButtons::REPLAY_TASK);
    addMenuButton(MenuButtons::HELP);
    addMenuButton(MenuButtons::VERIFY);
    addTaskSound("d2_23_src1.mp3");
    SHOW_ANSWER_ENABLED = true;
    ZOBO_MC.location = runtime::Point{170, 370};
    ZOBO_MC.scale = 0.8;
    TIME_LIMIT.setDuration(300);
}

// Praise, regret and rabbit are not assigned, so they keep the defaults of LevelTraits; a change
// to those defaults reaches this level too.
alarmclock::LevelTraits ModuleCode::traits() {
    alarmclock::LevelTraits t;
    t.level = 3;
    t.snoring = false;
    t.minuteSnapping = true;
    return t;
}

} // namespace mod_2_2_3
