#include "specialized/mod_0_0_0/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace mod_0_0_0 {

using zobolegs::MenuButtons;

Initializer::Initializer() {
    MODULE_ID.set(0, 0, 0);
    MODULE_TYPE = zobolegs::ModuleTypes::MAIN;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    GAME_GRAPHICS_FILENAME = "mod_0_0_0.anim";
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::FAKE_BUTTON);
    addMenuButton(MenuButtons::ABOUT);
    addMenuButton(MenuButtons::EXIT);
    addGameButton("ZoboSongButton");
    addTaskSound("d0_intro.mp3");
    ZOBO_MC.setName("zoboMc");
    SHOW_VOLUME = true;
    ENABLE_CONTEXT_MENU = true;
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : MainModule(std::move(settings), std::move(menu)) {
    addEventListener(zobolegs::ModuleEvent::LOAD_EXIT_MODULE, this, &ModuleCode::loadExitModule);
}

zobolegs::InitializerClass ModuleCode::generalHelpModuleInitializer() const {
    return zobolegs::DefaultInitializerModules::GENERAL_HELP();
}

zobolegs::InitializerClass ModuleCode::aboutModuleInitializer() const {
    return zobolegs::DefaultInitializerModules::ABOUT();
}

void ModuleCode::loadExitModule() {
    loadModule(zobolegs::DefaultInitializerModules::EXIT());
}

} // namespace mod_0_0_0
