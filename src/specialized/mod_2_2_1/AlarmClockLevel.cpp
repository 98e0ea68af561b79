/*
 * Holds what the alarm clock levels have in common, with LevelTraits deciding which sounds and
 * animated figures take part. When the graphics arrive, it creates the draggable clock and the
 * sounds, then loads the first exercise. That exercise supplies the help entry and, once the
 * opening task has ended or been cut off, the sound that replaces the task. Pausing and resuming
 * lock and unlock the clock's hands.
 */
#include "specialized/mod_2_2_1/AlarmClockLevel.hpp"

#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"

namespace alarmclock {

using zobolegs::AudioObject;
using E = zobolegs::ModuleEvent;

AlarmClockLevel::AlarmClockLevel(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                                 std::shared_ptr<zobolegs::WindowMenu> menu, LevelTraits traits)
    : GameModule(std::move(settings), std::move(menu)), traits_(std::move(traits)) {
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &AlarmClockLevel::graphicsAddedToStage);
    addEventListener(E::MODULE_UI_LOADED, this, &AlarmClockLevel::moduleUILoaded);
    // A task heard to its end and one cut short lead to the same handler, which drops both
    // listeners after its first run.
    addEventListener(E::MODULE_TASK_SOUND_COMPLETE, this, &AlarmClockLevel::taskInterrupted);
    addEventListener(E::MODULE_TASK_INTERRUPTED, this, &AlarmClockLevel::taskInterrupted);
    addEventListener(E::MODULE_ACTIVITY_PAUSED, this, &AlarmClockLevel::activityPaused);
    addEventListener(E::MODULE_ACTIVITY_RESUMED, this, &AlarmClockLevel::activityResumed);
}

AlarmClockLevel::~AlarmClockLevel() = default;

void AlarmClockLevel::graphicsAddedToStage() {
    if (!_graphics) return;
    clockhands::HandSettings hands;
    hands.minuteSnapping = traits_.minuteSnapping;
    clock_ = clockhands::DraggableClock::create(_graphics, hands);
    if (traits_.snoring) {
        soundS = AudioObject::create({SNORING}, true, SNORING_CHANNEL, false, 0.1);
        // The snoring loops by being restarted each time its sequence completes.
        listen(*soundS, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE, &AlarmClockLevel::snoreAgain);
    }
    soundCeasC = AudioObject::create({RING}, false);
    if (traits_.rooster) soundCocos = AudioObject::create({CROW}, false);
    soundAltEx = AudioObject::create({NEXT_EXERCISE}, false);
    // Comes last because it arms the clock created above.
    incarcaJoc();
}

void AlarmClockLevel::snoreAgain() {
    // A missing snoring file ends at once; the sound object refuses to replay nothing, so no spin.
    if (soundS) soundS->playSequenceFromIndex(0);
}

void AlarmClockLevel::stopSnoring() {
    if (soundS) soundS->stop();
}

// Does nothing when the graphics, the child or its MovieClip type is missing, so callers need no
// checks.
void AlarmClockLevel::frame(const std::string& clip, int frame) {
    if (!_graphics) return;
    if (auto* object = dynamic_cast<runtime::MovieClip*>(_graphics->getChildByName(clip)))
        object->gotoAndStop(frame);
}

void AlarmClockLevel::incarcaJoc() {
    if (clock_) clock_->arm();
    if (traits_.rooster) {
        frame("cocos", 1);
        frame("fereastra", 1);
    }
    if (traits_.rabbit) frame("iepure", 1);
    // The hours are shuffled on the first load only; later loads read the same order at iteratie_,
    // so moving that index on does not repeat a slot.
    if (_firstRun) {
        zobolegs::Utils::shuffleArray(arrOre_);
        _firstRun = false;
    }
    // A random number is drawn at level 3 alone; the other levels pass 0.
    const double r = traits_.level == 3 ? runtime::Runtime::current().random().next() : 0;
    exercise_ = exerciseFor(traits_.level, arrOre_[static_cast<std::size_t>(iteratie_)], r);
    // Level 3 refreshes the help entry on every load, while the other levels set it here only
    // through moduleUILoaded().
    if (traits_.level == 3) _currentExercise = exercise_.helpEntry;
}

void AlarmClockLevel::moduleUILoaded() {
    _currentExercise = exercise_.helpEntry;
}

void AlarmClockLevel::taskInterrupted() {
    // Once: the level's general task is followed by this exercise's time, and from then on the task is
    // the exercise's time alone.
    if (taskSwitched_) return;
    taskSwitched_ = true;
    removeEventListener(E::MODULE_TASK_SOUND_COMPLETE, this, &AlarmClockLevel::taskInterrupted);
    removeEventListener(E::MODULE_TASK_INTERRUPTED, this, &AlarmClockLevel::taskInterrupted);
    // exercise_ must already be loaded, since its sound becomes the whole task list.
    if (_moduleTask) _moduleTask->setTaskSoundsList({exercise_.alesSarcina});
}

void AlarmClockLevel::activityPaused(runtime::Event&) {
    if (clock_) clock_->lock();
}

void AlarmClockLevel::activityResumed(runtime::Event&) {
    if (clock_) clock_->unlock();
}

// The clock is unloaded but its pointer kept, whereas the sound pointers are cleared; sounds a
// level never created are null and skipped.
void AlarmClockLevel::unload() {
    _unload();
    if (clock_) clock_->unload();
    for (auto* sound : {&soundS, &soundCeasC, &soundCocos, &soundAltEx})
        if (*sound) {
            (*sound)->unload();
            sound->reset();
        }
}

} // namespace alarmclock
