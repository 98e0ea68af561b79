#include "specialized/playingHistoryLoader/Initializer.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "specialized/playingHistoryLoader/ModuleCode.hpp"

namespace playingHistoryLoader {

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::SECTION;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    GAME_GRAPHICS_FILENAME = "playingHistoryLoader.anim";
    addGameButton(ModuleCode::YES);
    addGameButton(ModuleCode::NO);
    // The buttons stay locked until the question has been heard or tapped away.
    addTaskSound(QUESTION);
    ZOBO_MC.show = false;
    NEXT_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
}

} // namespace playingHistoryLoader
