#include "specialized/mod_4_1_1/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace mod_4_1_1 {

using zobolegs::MenuButtons;

Initializer::Initializer() {
    MODULE_ID.set(4, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "mod_4_1_1.anim";
    // Three empty slots, then home.
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::HOME);
    addTaskSound(ModuleCode::narration(1));
    // The narration is never tapped away.
    TASK_INTERRUPTION_ALLOWED = false;
    // Left of the page's card, above the menu bar: the mascot file's state clip has its origin at his
    // body's centre, so the place is given on the stage.
    ZOBO_MC.location = runtime::Point{80, 400};
    ZOBO_MC.scale = 0.7;
}

} // namespace mod_4_1_1
