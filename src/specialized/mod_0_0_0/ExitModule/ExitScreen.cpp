/*
 * Runs the exit dialogue as two frames of one graphics clip. On the first, cancel asks for the
 * previous module, while confirm removes both answers and turns the clip to frame 2. The farewell
 * page is set up only when that frame has been constructed, and its button flushes the score
 * before the program ends. The farewell flag is set once and never cleared, and an ExitVariant
 * carries what differs between screens.
 */
#include "specialized/mod_0_0_0/ExitModule/ExitScreen.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/SectionModule.hpp"
#include "reusables/moreApps/MoreApps.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/KeyValueStore.hpp"
#include "runtime/services/NativeApp.hpp"

namespace mod_0_0_0::ExitModule {

// Leaves PREV_MODULE_INITIALIZER_CLASS to the caller, because the screens differ in where cancel
// leads: the standard main menu or the one last visited.
void fillExitSettings(zobolegs::ModuleInitializer& settings, const std::string& moduleClass,
                      const std::string& graphicsFile) {
    settings.MODULE_ID.set(1, 1, 1);
    settings.MODULE_TYPE = zobolegs::ModuleTypes::SECTION;
    settings.MODULE_CLASS = zobolegs::ClassRef(moduleClass);
    settings.GAME_GRAPHICS_FILENAME = graphicsFile;
    settings.addGameButton(ExitScreen::CANCEL);
    settings.addGameButton(ExitScreen::CONFIRM);
    settings.addTaskSound(ExitScreen::QUESTION);
    settings.ZOBO_MC.show = false;
}

zobolegs::InitializerClass lastMainMenu() {
    const auto& last = zobolegs::MainModule::lastVisitedMainInitializer();
    // An empty record means no menu to return to, so the standard one is used. The result is a
    // copy and does not follow later changes to the record.
    return last.empty() ? zobolegs::DefaultInitializerModules::MAIN() : last;
}

ExitScreen::ExitScreen(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu, ExitVariant variant)
    : Module(std::move(settings), std::move(menu)), variant_(std::move(variant)) {
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ExitScreen::moduleUILoaded);
}

void ExitScreen::moduleUILoaded() {
    for (const auto& [name, sound] :
         {std::pair{CANCEL, "common/nu.mp3"}, std::pair{CONFIRM, "common/da.mp3"}}) {
        // An answer missing from the graphics is skipped, and the other still works.
        const auto button = getButtonByName(name);
        if (!button) continue;
        listen(*button, variant_.buttonEvent, &ExitScreen::answered);
        button->setRollOverSoundFileName(sound);
    }
    // The first tap stops the question; later taps reach the buttons.
    resumeActivity();
}

void ExitScreen::answered(runtime::Event& event) {
    const auto* button = dynamic_cast<const zobolegs::VisualObject*>(event.target());
    const std::string name = button ? button->name() : "";
    // Once confirm has been accepted, a press still on its way is ignored, cancel included.
    // Without graphics there is no clip to turn to the farewell page.
    if (farewell_ || !_graphics) return;
    if (name == CANCEL) {
        dispatchEvent(zobolegs::ModuleEvent(zobolegs::ModuleEvent::LOAD_PREV_MODULE));
    } else if (name == CONFIRM) {
        farewell_ = true;
        // The question's answers have no place on the farewell page: a second press must not set it
        // up again or lead back to the menu.
        removeGameButton(CANCEL);
        removeGameButton(CONFIRM);
        // Listening must start before gotoAndStop: if the frame is constructed within that call, a
        // later listener would miss the event.
        listen(*_graphics, runtime::DisplayEvent::FRAME_CONSTRUCTED, &ExitScreen::farewellPageBuilt);
        _graphics->gotoAndStop(2);
    }
}

void ExitScreen::farewellPageBuilt() {
    // The setup runs once. If the event came again, it would restart the goodbye and add the exit
    // button a second time.
    unlisten(*_graphics, runtime::DisplayEvent::FRAME_CONSTRUCTED, &ExitScreen::farewellPageBuilt);
    if (variant_.sayGoodbye) {
        // A task left from the question is reused: its sound list is replaced and play starts it
        // again. With no task, a new one is created with the goodbye.
        if (!_moduleTask) {
            createModuleTask({GOODBYE});
        } else {
            _moduleTask->setTaskSoundsList({GOODBYE});
            _moduleTask->play();
        }
    }
    if (variant_.hideMenuBarOnFarewell && _windowMenu) _windowMenu->hide();
    // Kept in a member so that it lives beyond this call, until unload releases it.
    if (variant_.buildMoreApps)
        moreApps_ = std::make_shared<moreApps::MoreApps>(&runtime::Runtime::current().stage());
    auto* clip = _graphics->getChildByName(EXIT);
    // The new button needs shared ownership of a MovieClip. A missing child, or one of another
    // type, gives null and ends the setup with a log entry.
    const auto exitClip = clip ? std::dynamic_pointer_cast<runtime::MovieClip>(clip->shared()) : nullptr;
    if (!exitClip) {
        runtime::debugLog("ExitModule: the farewell page has no " + EXIT);
        return;
    }
    const auto button = addGameButton(exitClip);
    button->setRollOverSoundFileName("common/iesire.mp3");
    listen(*button, variant_.buttonEvent, &ExitScreen::exitPressed);
}

void ExitScreen::exitPressed() {
    // The score must be on disk before the program ends: the record writes each change at once, but a
    // write that failed is still pending.
    if (const auto& score = zobolegs::Defaults::topPunctaj; score && !score->flush())
        runtime::debugLog("ExitModule: the score record could not be written before the exit");
    // Reached whether or not the flush succeeded: a failed write is logged but does not stop the
    // exit.
    quit();
}

// Virtual, so a derived screen can replace the ending and still have the score flushed first.
void ExitScreen::quit() {
    runtime::Runtime::current().native().exit(0);
}

void ExitScreen::unload() {
    _unload();
    // Released after the base class has unloaded; for variants that build no MoreApps the pointer
    // is already null and this does nothing.
    moreApps_.reset();
}

Initializer::Initializer() {
    fillExitSettings(*this, ModuleCode::CLASS_NAME, "common/exitWindow.anim");
    PREV_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
}

// Only the button event is given, so the variant's defaults hold: the goodbye is spoken, the menu
// bar stays and no MoreApps is built.
ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : ExitScreen(std::move(settings), std::move(menu), ExitVariant{zobolegs::ButtonEvents::PRESSED}) {}

} // namespace mod_0_0_0::ExitModule
