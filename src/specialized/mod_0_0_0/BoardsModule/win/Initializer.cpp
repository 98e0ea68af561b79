/*
 * Shows the boards' pages in a web view beside their buttons and prints on request. The settings
 * choose the first page and uiLoaded marks the matching button. From then on a valid click changes
 * the mark and the page together, so the two stay in step.
 */
#include "specialized/mod_0_0_0/BoardsModule/win/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenuEvent.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "specialized/mod_0_0_0/BoardsModule/BoardButtons.hpp"

namespace mod_0_0_0::BoardsModule::win {

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::WEB_PAGE;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    PREV_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "common/boardsWindow.anim";
    ZOBO_MC.show = false;
    // The press of the PRINT button added below is handled by printPressed, in place of the
    // default print action.
    PREVENT_DEFAULT_PRINT_ACTION = true;
    addMenuButton(zobolegs::MenuButtons::BACK);
    addMenuButton(zobolegs::MenuButtons::PRINT);
    addBoardButtons(*this);
    auto& page = BROWSER_INITIALIZER;
    // Must be the same board that uiLoaded marks, or the screen would open with the wrong button
    // marked.
    page.URL_ADDRESS = boardPageFile(1);
    page.LEFT_MARGIN = 30, page.TOP_MARGIN = 5, page.RIGHT_MARGIN = 5, page.BOTTOM_MARGIN = 12;
    // The pages are local files, so they need no connection.
    page.TEST_INTERNET_CONNECTION = false;
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : WebPageModule(std::move(settings), std::move(menu)) {
    addEventListener(zobolegs::ModuleEvent::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAdded);
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::uiLoaded);
    addEventListener(zobolegs::WindowMenuEvent::PRINT_BUTTON_CLICK, this, &ModuleCode::printPressed);
}

void ModuleCode::uiLoaded() {
    if (unloaded()) return; // no web view here: the screen went back
    for (int i = 1; i <= BOARD_COUNT; ++i) {
        const std::string name = BOARD_BUTTON_PREFIX + std::to_string(i);
        addGameButtonEventListener(zobolegs::InputEvent::CLICK, this, &ModuleCode::boardClicked, name);
        if (const auto button = getButtonByName(name)) button->setButtonMode(false);
    }
    // Only the mark is set here, because the page of board 1 was already given to the browser
    // settings.
    markChosenBoard([this](const std::string& name) { return getButtonByName(name); }, 1);
}

void ModuleCode::boardClicked(runtime::Event& event) {
    const int board = clickedBoard(event);
    // A click that matches no board changes neither the mark nor the page.
    if (!board) return;
    markChosenBoard([this](const std::string& name) { return getButtonByName(name); }, board);
    webKit().loadWebPage(boardPageFile(board));
}

void ModuleCode::printPressed() {
    // The pause is requested before printing, so it is in place when the print call runs;
    // PRINT_LOCK_MS makes it 2000 milliseconds.
    pauseActivity(false, PRINT_LOCK_MS);
    webKit().print(true);
}

} // namespace mod_0_0_0::BoardsModule::win
