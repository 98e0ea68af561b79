/*
 * Runs a small help book on a single clip: frame 1 is the index and frames 2 to 7 are the pages.
 * The index buttons are registered when the UI has loaded, dropped when a page opens and
 * registered again after frame 1 has been rebuilt. isInHelpIndexPage_ decides whether the back
 * slot returns to the index or leaves for the main menu.
 */
#include "specialized/mod_0_0_0/GeneralHelp/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"

namespace mod_0_0_0::GeneralHelp {

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    GAME_GRAPHICS_FILENAME = "common/generalHelpWindow.anim";
    addMenuButton(zobolegs::MenuButtons::BACK);
    ZOBO_MC.show = false;
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    using E = zobolegs::ModuleEvent;
    addEventListener(E::MODULE_UI_LOADED, this, &ModuleCode::moduleUILoaded);
    addEventListener(E::LOAD_PREV_MODULE, this, &ModuleCode::openPrevious);
}

void ModuleCode::moduleUILoaded() {
    initializeIndexButtons();
    // No task to wait for.
    resumeActivity();
}

void ModuleCode::initializeIndexButtons() {
    if (!_graphics) return;
    for (int page = 1; page <= PAGES; ++page) {
        auto* object = _graphics->getChildByName(indexButton(page));
        const auto clip = object ? std::dynamic_pointer_cast<runtime::MovieClip>(object->shared()) : nullptr;
        if (!clip) continue;
        clip->gotoAndStop(1);
        const auto button = addGameButton(clip);
        listen(*button, zobolegs::ButtonEvents::PRESSED, &ModuleCode::indexButtonPressed);
    }
}

void ModuleCode::indexButtonPressed(runtime::Event& event) {
    const auto* button = dynamic_cast<const zobolegs::VisualObject*>(event.target());
    const std::string name = button ? button->name() : "";
    int page = 0;
    // A name that matches no index button leaves page at 0, and the press is then ignored.
    for (int n = 1; n <= PAGES; ++n)
        if (name == indexButton(n)) page = n;
    if (page == 0 || !_graphics) return;
    for (int n = 1; n <= PAGES; ++n)
        removeGameButton(indexButton(n));
    // The index takes frame 1, so page 3 is on frame 4.
    _graphics->gotoAndStop(page + 1);
    isInHelpIndexPage_ = false;
}

void ModuleCode::openPrevious() {
    if (isInHelpIndexPage_) {
        loadModule(zobolegs::DefaultInitializerModules::MAIN());
        return;
    }
    if (!_graphics) return;
    isInHelpIndexPage_ = true;
    // The index's clips are new ones once frame 1 is built again.
    listen(*_graphics, runtime::DisplayEvent::FRAME_CONSTRUCTED, &ModuleCode::indexPageBuilt);
    // The listener is attached before this jump, so a rebuild that happens within the call is
    // heard too.
    _graphics->gotoAndStop(1);
}

void ModuleCode::indexPageBuilt() {
    // Good for one round only: left attached, it would register index buttons again whenever a
    // later frame is built.
    unlisten(*_graphics, runtime::DisplayEvent::FRAME_CONSTRUCTED, &ModuleCode::indexPageBuilt);
    initializeIndexButtons();
}

} // namespace mod_0_0_0::GeneralHelp
