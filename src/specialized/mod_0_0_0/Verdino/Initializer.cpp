/*
 * Sets up a narrated information screen and adds two mascot touches to the inherited page flow: a
 * starting picture once the UI has loaded, and a single reaction after the first sound has ended.
 * Settings and screen take the mascot's clip name from the same constant, so they must keep
 * sharing it.
 */
#include "specialized/mod_0_0_0/Verdino/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/display/MovieClip.hpp"

namespace mod_0_0_0::Verdino {

Initializer::Initializer() {
    MODULE_ID.set(0, 0, 0);
    MODULE_TYPE = zobolegs::ModuleTypes::INFO;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "verdino.anim";
    addMenuButton(zobolegs::MenuButtons::HOME);
    addMenuButton(zobolegs::MenuButtons::REPLAY_TASK);
    ZOBO_MC.setName(ModuleCode::MASCOT_CLIP);
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : InfoModule(std::move(settings), std::move(menu)) {
    _soundNamePrefix = "d_eco_";
    addEventListener(INFO_SOUND_FINISHED, this, &ModuleCode::firstPageHeard);
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::UILoaded);
}

void ModuleCode::UILoaded() {
    if (!_graphics) return;
    // The cast also gives null for a missing child, so without a suitable clip the starting
    // picture is skipped.
    if (auto* zobo = dynamic_cast<runtime::MovieClip*>(_graphics->getChildByName(MASCOT_CLIP)))
        zobo->gotoAndStop(2);
}

void ModuleCode::firstPageHeard() {
    // Removing itself on the first call keeps the reaction from coming back after later pages.
    removeEventListener(INFO_SOUND_FINISHED, this, &ModuleCode::firstPageHeard);
    if (auto* mascot = infoMascot()) mascot->showWrongAnswerState();
}

} // namespace mod_0_0_0::Verdino
