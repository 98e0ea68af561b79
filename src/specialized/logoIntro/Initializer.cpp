/*
 * Sets up the logo screen in two steps: the settings name the animation file and, by CLASS_NAME,
 * the module class; the module's constructor then registers the frame script that runs the
 * animation and arranges to resume once the UI is loaded.
 */
#include "specialized/logoIntro/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/Runtime.hpp"
#include "specialized/logoIntro/LogoIntroScript.hpp"

namespace logoIntro {

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::SECTION;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = GRAPHICS;
    addMenuButton(zobolegs::MenuButtons::HOME);
    ZOBO_MC.show = false;
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    // Before the file arrives (never inside the call that asked for it).
    runtime::Runtime::current().frameScripts().add<LogoIntroScript>(LogoIntroScript::CLASS_NAME);
    // Resuming waits for this event but not for the end of the animation.
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, [this](runtime::Event&) { resumeActivity(); });
}

} // namespace logoIntro
