/*
 * Sets up the title screen and creates the ad wrapper once the graphics are on the stage. The
 * settings name the spoken title and the main menu that follows; the module adds one listener of
 * its own and leaves the rest to AnimationModule.
 */
#include "specialized/title/Initializer.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "specialized/androidAdMob/AdMobClass.hpp"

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

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : AnimationModule(std::move(settings), std::move(menu)) {
    addEventListener(zobolegs::ModuleEvent::MODULE_GRAPHICS_ADDED_TO_STAGE, this,
                     &ModuleCode::graphicsAddedToStage);
}

// The wrapper is held by Defaults, not by this module, so it outlives the title screen.
void ModuleCode::graphicsAddedToStage() {
    // One wrapper for the run: the title shows once, but a second showing must not set the service up
    // again.
    if (!zobolegs::Defaults::adMobEvF)
        zobolegs::Defaults::adMobEvF = std::make_shared<androidAdMob::AdMobClass>();
}

} // namespace title
