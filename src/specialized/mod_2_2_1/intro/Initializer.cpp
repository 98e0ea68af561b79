/*
 * Plays a spoken demonstration while a clock in the picture steps along with it, then loads the
 * level. Every frame tick compares the task's playing time with the next moment in arrPuncte and
 * moves the clock on when that moment has passed. The end of the audio sequence, not the last
 * step, leads to the next module.
 */
#include "specialized/mod_2_2_1/intro/Initializer.hpp"

#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"

namespace mod_2_2_1::intro {

Initializer::Initializer() {
    MODULE_ID.set(2, 2, 0);
    MODULE_TYPE = zobolegs::ModuleTypes::GAME_INTRO;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    // The level is named by a string, so this must match its Initializer's CLASS_NAME.
    NEXT_MODULE_INITIALIZER_CLASS = zobolegs::InitializerClass("mod_2_2_1::Initializer");
    GAME_GRAPHICS_FILENAME = "mod_2_2_1/mod_2_2_1_intro.anim";
    ZOBO_MC.location = runtime::Point{120, 350};
    addTaskSound("d2_21_demo.mp3");
}

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : AnimationModule(std::move(settings), std::move(menu)) {
    _hideZobo = false;
    addEventListener(zobolegs::ModuleEvent::MODULE_UI_LOADED, this, &ModuleCode::uiLoaded);
    addEventListener(zobolegs::ModuleEvent::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE, this, &ModuleCode::endTask);
}

void ModuleCode::uiLoaded() {
    if (!_graphics) return;
    // The picture stays on its first frame; only the clock in it moves.
    _graphics->gotoAndStop(1);
    listen(*_graphics, runtime::DisplayEvent::ENTER_FRAME, &ModuleCode::pointSound);
}

void ModuleCode::pointSound() {
    // One step a tick at most, and none after the last moment.
    if (iteratie >= static_cast<int>(arrPuncte.size()) || !_moduleTask || !_graphics) return;
    // If playback has jumped past three moments, the clock catches up over three ticks, one frame
    // on each.
    if (_moduleTask->currentTime() <= arrPuncte[static_cast<std::size_t>(iteratie)]) return;
    auto* object = _graphics->getChildByName("ceas");
    if (auto* clock = dynamic_cast<runtime::MovieClip*>(object))
        clock->gotoAndStop(clock->currentFrame() + 1);
    // Advances even when the clock clip is missing, so the count follows the sound and not the
    // picture.
    ++iteratie;
}

void ModuleCode::endTask() {
    loadNextModule();
}

} // namespace mod_2_2_1::intro
