/*
 * Fills in the settings the test module starts with, such as its graphics, menu buttons and mascot
 * placement. The game class is named by its CLASS_NAME string, so no module is created here.
 */
#include "specialized/mod_3_1_1/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "specialized/mod_3_1_1/ModuleCode.hpp"

namespace mod_3_1_1 {

using zobolegs::MenuButtons;

Initializer::Initializer() {
    MODULE_ID.set(3, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "mod_3_1_1.anim";
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::HOME);
    addMenuButton(MenuButtons::REPLAY_TASK);
    addMenuButton(MenuButtons::VERIFY);
    // The general task, heard before the first question; ModuleCode later replaces this list with
    // the current question's task.
    addTaskSound("d3_11_src.mp3");
    SHOW_ANSWER_ENABLED = true;
    ZOBO_MC.location = runtime::Point{700, 370};
    ZOBO_MC.scale = 0.9;
}

} // namespace mod_3_1_1
