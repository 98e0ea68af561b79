/*
 * Tells a story page by page, the end of one narration file bringing up the next picture and file
 * until the level is loaded. The settings queue file 1, uiLoaded() shows frame 1 and _sound starts
 * at 1; these three have to agree.
 */
#include "specialized/mod_2_2_3/intro/Initializer.hpp"

#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/display/MovieClip.hpp"

namespace mod_2_2_3::intro {

Initializer::Initializer() {
    MODULE_ID.set(2, 2, 0);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME_INTRO;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    NEXT_MODULE_INITIALIZER_CLASS = zobolegs::InitializerClass("mod_2_2_3::Initializer");
    GAME_GRAPHICS_FILENAME = "mod_2_2_1/mod_2_2_3_intro.anim";
    ZOBO_MC.location = runtime::Point{120, 250};
    addTaskSound(ModuleCode::narration(1));
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : AnimationModule(std::move(settings), std::move(menu)) {
    _hideZobo = false;
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::uiLoaded);
    addEventListener(zobolegs::ModuleEvent::MODULE_TASK_SOUND_COMPLETE, this, &ModuleCode::taskEnd);
}

void ModuleCode::uiLoaded() {
    if (_graphics) _graphics->gotoAndStop(1);
}

// Raises the page before using it, so file and picture get the same number: when file 17 ends,
// _sound becomes 18 and page 18 starts; when file 18 ends, the level loads instead.
void ModuleCode::taskEnd() {
    if (_sound >= PAGES) {
        loadNextModule();
        return;
    }
    ++_sound;
    // A replaced list reports no end of its own, so the animation's end rule stays out of the story.
    if (_moduleTask) _moduleTask->setTaskSoundsList({narration(_sound)});
    if (_graphics) _graphics->gotoAndStop(_sound);
}

} // namespace mod_2_2_3::intro
