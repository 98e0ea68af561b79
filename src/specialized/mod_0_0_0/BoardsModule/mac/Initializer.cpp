/*
 * Opens a board's page in the system's browser when its button is clicked. The settings add the
 * buttons, the module listens to them once the UI is loaded, and a click marks its board before
 * the page's address is handed to the browser. The screen itself shows no page.
 */
#include "specialized/mod_0_0_0/BoardsModule/mac/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/services/web/WebServices.hpp"
#include "specialized/mod_0_0_0/BoardsModule/BoardButtons.hpp"

namespace mod_0_0_0::BoardsModule::mac {

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::SECTION;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    PREV_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "common\\boardsWindow_mac.anim";
    ZOBO_MC.show = false;
    addMenuButton(zobolegs::MenuButtons::BACK);
    // Adds the buttons under the same prefix and numbers that uiLoaded uses to attach its
    // listeners.
    addBoardButtons(*this);
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    addEventListener(zobolegs::ModuleEvent::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAdded);
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::uiLoaded);
}

void ModuleCode::uiLoaded() {
    for (int i = 1; i <= BOARD_COUNT; ++i)
        addGameButtonEventListener(zobolegs::InputEvent::CLICK, this, &ModuleCode::boardClicked,
                                   BOARD_BUTTON_PREFIX + std::to_string(i));
    // Nothing is left to wait for once the listeners are attached, so the screen becomes active
    // here.
    resumeActivity();
}

void ModuleCode::boardClicked(runtime::Event& event) {
    const int board = clickedBoard(event);
    // Zero means the click matched no board; the present mark stays and no browser is started.
    if (!board) return;
    // The helper gets the button lookup as a function, so it needs no access to the module. It
    // calls it only before returning, so capturing this does not outlast the module.
    markChosenBoard([this](const std::string& name) { return getButtonByName(name); }, board);
    // The page is the game's own file; the system's browser is started with it as one argument.
    runtime::Runtime::current().web().openInSystemBrowser(runtime::webAddressOf(boardPageFile(board)));
}

} // namespace mod_0_0_0::BoardsModule::mac
