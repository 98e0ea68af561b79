/*
 * Supplies the settings of the first alarm clock level and the traits that adapt the shared
 * AlarmClockLevel code to it.
 */
#include "specialized/mod_2_2_1/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace mod_2_2_1 {

using zobolegs::MenuButtons;

Initializer::Initializer() {
    MODULE_ID.set(2, 2, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "mod_2_2_1\\mod_2_2_1.anim";
    addMenuButton(MenuButtons::HOME);
    addMenuButton(MenuButtons::REPLAY_TASK);
    addMenuButton(MenuButtons::HELP);
    addMenuButton(MenuButtons::VERIFY);
    addTaskSound("d2_21_src1.mp3");
    SHOW_ANSWER_ENABLED = true;
    ZOBO_MC.location = runtime::Point{600, 350};
    ZOBO_MC.scale = 0.7;
    // Five minutes, counted in seconds like the 60 of the one-minute dial game.
    TIME_LIMIT.setDuration(300);
}

// Traits not assigned here keep the defaults of LevelTraits. Level 1 means the exercise is chosen
// without a random draw.
alarmclock::LevelTraits ModuleCode::traits() {
    alarmclock::LevelTraits t;
    t.level = 1;
    t.rooster = true;
    t.praise = {"d2_21_c1.mp3", "d2_21_c2.mp3", "d2_21_c3.mp3"};
    // Copies the list above, so it must follow that assignment; the last praise comes from the
    // same three sounds.
    t.lastPraise = t.praise;
    t.regret = {"d2_21_g1.mp3", "d2_21_g2.mp3", "d2_21_g3.mp3"};
    return t;
}

} // namespace mod_2_2_1
