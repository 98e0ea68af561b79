#include "specialized/title/Initializer.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace title {

Initializer::Initializer() {
    MODULE_ID.set(0, 0, 0);
    MODULE_TYPE = zobolegs::ModuleTypes::ANIMATION;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    NEXT_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "common/titleWindow.anim";
    SHOW_MENU_BAR = false;
    addTaskSound("titlu.mp3");
}

} // namespace title
