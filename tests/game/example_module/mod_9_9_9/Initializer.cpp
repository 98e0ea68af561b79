/*
 * Fills in the settings of module 9.9.9 in its constructor, from its id and logic class to its
 * picture, buttons and task sound. The name passed to addGameButton must match the bt_a that
 * ModuleCode looks up, or its board neither blinks nor answers presses.
 */
#include "game/example_module/mod_9_9_9/Initializer.hpp"

#include "game/example_module/mod_9_9_9/ModuleCode.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace mod_9_9_9 {

Initializer::Initializer() {
    MODULE_ID.set(9, 9, 9);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    // Where the home button and the module's own "back to the menu" lead.
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "mod_9_9_9/board.anim";
    ZOBO_MC.setName("zoboMc");
    addGameButton("bt_a");
    addMenuButton(zobolegs::MenuButtons::HOME);
    addMenuButton(zobolegs::MenuButtons::REPLAY_TASK);
    addTaskSound("common/acasa.mp3");
}

} // namespace mod_9_9_9
