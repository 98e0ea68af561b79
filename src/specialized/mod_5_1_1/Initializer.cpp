/*
 * Fills in the settings of the live clock screen, all in the constructor: its graphics, bar
 * buttons, task sound and the module class to run, given by its name.
 */
#include "specialized/mod_5_1_1/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "specialized/mod_5_1_1/ModuleCode.hpp"

namespace mod_5_1_1 {

using zobolegs::MenuButtons;

Initializer::Initializer() {
    MODULE_ID.set(5, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "mod_5_1_1.anim";
    // The bar is filled in the order of these calls: two empty slots, then home and replay in the
    // third and fourth.
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::HOME);
    addMenuButton(MenuButtons::REPLAY_TASK);
    addTaskSound("d5_11_src.mp3");
    ZOBO_MC.setName("zoboMc");
    // Nothing here is verified, shown or completed; these only keep the level's usual settings.
    REWARD_ANIMATION_MC_FRAME = 7;
    SHOW_ANSWER_ENABLED = true;
    VERIFICATION_SEQUENCE.preventDefaultSequenceEnd = true;
}

} // namespace mod_5_1_1
