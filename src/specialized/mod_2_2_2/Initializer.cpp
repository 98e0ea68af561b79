/*
 * Fills in the settings of one game level and the traits it hands to the clock level class it is
 * built on. The constructor names the game class by its CLASS_NAME string rather than creating it.
 * traits() holds this level's own values, and ModuleCode's constructor passes them to
 * AlarmClockLevel.
 */
#include "specialized/mod_2_2_2/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace mod_2_2_2 {

using zobolegs::MenuButtons;

Initializer::Initializer() {
    MODULE_ID.set(2, 2, 2);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "mod_2_2_1\\mod_2_2_2.anim";
    addMenuButton(MenuButtons::HOME);
    addMenuButton(MenuButtons::REPLAY_TASK);
    addMenuButton(MenuButtons::HELP);
    addMenuButton(MenuButtons::VERIFY);
    addTaskSound("d2_22_src1.mp3");
    SHOW_ANSWER_ENABLED = true;
    // Zobo whole on the stage in every state, right of the clock (his art is wider than 100 units there).
    ZOBO_MC.location = runtime::Point{716, 390};
    ZOBO_MC.scale = 0.7;
    TIME_LIMIT.setDuration(300);
}

// Starts from a default LevelTraits, so a field not assigned here keeps its default.
alarmclock::LevelTraits ModuleCode::traits() {
    alarmclock::LevelTraits t;
    t.level = 2;
    t.rabbit = true;
    t.lastPraise = {"d2_22_c1.mp3", "d2_22_c2.mp3", "d2_22_c3.mp3"};
    t.regret = {"d2_22_g1.mp3", "d2_22_g2.mp3", "d2_22_g3.mp3"};
    return t;
}

} // namespace mod_2_2_2
