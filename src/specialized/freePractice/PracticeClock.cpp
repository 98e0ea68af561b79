/*
 * Connects a draggable clock to a module that speaks: when the graphics reach the stage it builds
 * and arms the clock, then wraps the tip a second time to hear releases, and a release hands two
 * sound names to the module task. Pausing and resuming lock and unlock both the clock and the
 * second wrapper. Until the graphics arrive clock_ and tipVO_ are null, so the later methods check
 * them.
 */
#include "specialized/freePractice/PracticeClock.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "runtime/display/MovieClip.hpp"
#include "specialized/freePractice/SpokenTime.hpp"

namespace freepractice {

using E = zobolegs::ModuleEvent;

PracticeClock::PracticeClock(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                             std::shared_ptr<zobolegs::WindowMenu> menu, bool minuteSnapping)
    : GameModule(std::move(settings), std::move(menu)), minuteSnapping_(minuteSnapping) {
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &PracticeClock::graphicsAddedToStage);
    addEventListener(E::MODULE_ACTIVITY_PAUSED, this, &PracticeClock::activityPaused);
    addEventListener(E::MODULE_ACTIVITY_RESUMED, this, &PracticeClock::activityResumed);
}

PracticeClock::~PracticeClock() = default;

void PracticeClock::graphicsAddedToStage() {
    if (!_graphics) return;
    clockhands::HandSettings hands;
    hands.minuteSnapping = minuteSnapping_;
    // One exercise for the whole visit: the hands start as the graphics show them, and the first move
    // measures the minute hand's travel from 12.
    hands.resetAtExerciseStart = false;
    clock_ = clockhands::DraggableClock::create(_graphics, hands);
    // Must come before the listener on tipVO_ below: it adds the clock's own release listener,
    // which has to be heard first.
    clock_->arm();
    if (!clock_->tip()) return;
    tipVO_ = zobolegs::VisualObject::create(zobolegs::VisualObjectInitializer::create(clock_->tip()));
    tipVO_->setDisabledAlpha(1);
    listen(*tipVO_, zobolegs::InputEvent::RELEASED, &PracticeClock::speakTheTime);
}

void PracticeClock::speakTheTime() {
    if (!clock_ || !_moduleTask) return;
    // Both readings are 0 until the first move, so a tap before it sends d1_11_o12.mp3 and
    // d1_11_m0.mp3.
    _moduleTask->setTaskSoundsList(spokenTime(clock_->rotateOra(), clock_->rotateMin()));
}

void PracticeClock::activityPaused(runtime::Event&) {
    if (clock_) clock_->lock();
    if (tipVO_) tipVO_->lockInput();
}

void PracticeClock::activityResumed(runtime::Event&) {
    if (clock_) clock_->unlock();
    if (tipVO_) tipVO_->unlockInput();
}

std::shared_ptr<runtime::DisplayObjectContainer> PracticeClock::getPrintMC() {
    return _graphics;
}

void PracticeClock::unload() {
    _unload();
    if (tipVO_) {
        tipVO_->unload();
        tipVO_.reset();
    }
    // clock_ is kept after unloading, so clock() still returns the object.
    if (clock_) clock_->unload();
}

} // namespace freepractice
