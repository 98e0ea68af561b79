/*
 * Runs an alarm-clock level as a chain of events. Once the graphics are on stage the clock and
 * sounds are created and the first exercise is set up; verify then leads either through ring,
 * optional crow and praise, or through sigh, regret and the shown answer. Both ways move the
 * exercise index on, play the next-exercise sound and set up the next exercise when that sound
 * ends. LevelTraits decides which scenes take part, and the framework's events drive the steps in
 * between.
 */
#include "specialized/alarmClock/AlarmClockLevel.hpp"

#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"

#include <cmath>

namespace alarmclock {

using zobolegs::AudioObject;
using E = zobolegs::ModuleEvent;

// Only listeners are set up here. The clock and the sounds stay null until the graphics arrive,
// which is why many handlers test them first.
AlarmClockLevel::AlarmClockLevel(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                                 std::shared_ptr<zobolegs::WindowMenu> menu, LevelTraits traits)
    : GameModule(std::move(settings), std::move(menu)), traits_(std::move(traits)) {
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &AlarmClockLevel::graphicsAddedToStage);
    addEventListener(E::MODULE_UI_LOADED, this, &AlarmClockLevel::moduleUILoaded);
    addEventListener(E::MODULE_TASK_SOUND_COMPLETE, this, &AlarmClockLevel::taskInterrupted);
    addEventListener(E::MODULE_TASK_INTERRUPTED, this, &AlarmClockLevel::taskInterrupted);
    addEventListener(E::MODULE_ACTIVITY_PAUSED, this, &AlarmClockLevel::activityPaused);
    addEventListener(E::MODULE_ACTIVITY_RESUMED, this, &AlarmClockLevel::activityResumed);
    addEventListener(E::VERIFICATION_SEQUENCE_STARTED, this, &AlarmClockLevel::startVerify);
    addEventListener(E::TIME_EXPIRED, this, &AlarmClockLevel::timeExpired);
    // The framework sends neither to these levels; they only start the exercise's drag afresh.
    addEventListener(E::TRY_DIFFERENT_ANSWER, this, &AlarmClockLevel::startAfresh);
    addEventListener(E::NEXT_EXERCISE, this, &AlarmClockLevel::startAfresh);
}

AlarmClockLevel::~AlarmClockLevel() = default;

void AlarmClockLevel::graphicsAddedToStage() {
    if (!_graphics) return;
    clockhands::HandSettings hands;
    hands.minuteSnapping = traits_.minuteSnapping;
    // The clock must exist before incarcaJoc() below, which arms it for the first exercise.
    clock_ = clockhands::DraggableClock::create(_graphics, hands);
    if (traits_.snoring) {
        soundS = AudioObject::create({SNORING}, true, SNORING_CHANNEL, false, 0.1);
        // The snoring is looped by hand: each time the sequence ends, snoreAgain() starts it from
        // its first sound.
        listen(*soundS, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE, &AlarmClockLevel::snoreAgain);
    }
    soundCeasC = AudioObject::create({RING}, false);
    if (traits_.rooster) soundCocos = AudioObject::create({CROW}, false);
    soundAltEx = AudioObject::create({NEXT_EXERCISE}, false);
    incarcaJoc();
}

void AlarmClockLevel::snoreAgain() {
    // A missing snoring file ends at once; the sound object refuses to replay nothing, so no spin.
    if (soundS) soundS->playSequenceFromIndex(0);
}

void AlarmClockLevel::stopSnoring() {
    if (soundS) soundS->stop();
}

void AlarmClockLevel::frame(const std::string& clip, int frame) {
    if (!_graphics) return;
    // A missing clip, or a child that is not a MovieClip, is passed over silently, so a scene
    // lacking one still runs.
    if (auto* object = dynamic_cast<runtime::MovieClip*>(_graphics->getChildByName(clip)))
        object->gotoAndStop(frame);
}

// Sets up the exercise at iteratie_: arms the clock, puts the figures back to their first frame
// and works out the time to ask. It is called for the first exercise and again by nextExercise(),
// which disarms the clock beforehand.
void AlarmClockLevel::incarcaJoc() {
    if (clock_) clock_->arm();
    if (traits_.rooster) {
        frame("cocos", 1);
        frame("fereastra", 1);
    }
    if (traits_.rabbit) frame("iepure", 1);
    // Shuffled once only, so walking through the list by iteratie_ cannot repeat an hour. With
    // five exercises the index runs from 0 to 4, well inside the twelve hours.
    if (_firstRun) {
        zobolegs::Utils::shuffleArray(arrOre_);
        _firstRun = false;
    }
    // Only level 3 uses the draw, so the other levels leave the random generator untouched here.
    const double r = traits_.level == 3 ? runtime::Runtime::current().random().next() : 0;
    exercise_ = exerciseFor(traits_.level, arrOre_[static_cast<std::size_t>(iteratie_)], r);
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
    if (_moduleTask) _moduleTask->setTaskSoundsList({exercise_.alesSarcina});
}

void AlarmClockLevel::activityPaused(runtime::Event&) {
    if (clock_) clock_->lock();
}

void AlarmClockLevel::activityResumed(runtime::Event&) {
    if (clock_) clock_->unlock();
}

std::optional<std::vector<std::string>> AlarmClockLevel::pick(const std::vector<std::string>& list) const {
    if (list.empty()) return std::nullopt;
    const double r = runtime::Runtime::current().random().next();
    // Rounds to the nearest index, so the first and last entries come up half as often as those
    // between. With four entries, r = 0.1 gives floor(0.8) = 0 and r = 0.5 gives floor(2.0) = 2. A
    // single entry always gives index 0.
    const auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(list.size() - 1) + 0.5));
    return std::vector<std::string>{list[index]};
}

void AlarmClockLevel::speak() {
    if (auto* mascot = dynamic_cast<zobolegs::IZoboStates*>(_zoboStates.get())) mascot->showSpeakingState();
}

void AlarmClockLevel::startAfresh() {
    if (clock_) clock_->startAfresh();
}

// The hands are hidden while the ringing or sighing frame shows; ringEnded() and showAnswer()
// bring them back.
void AlarmClockLevel::startVerify() {
    if (!clock_) return;
    clock_->showHands(false);
    if (isRightAnswer(clock_->hourRotation(), clock_->minuteRotation(), exercise_)) {
        frame("ceas", 2);
        // Listened to for this one ring and removed in ringEnded(), so that a later right answer
        // does not find the handler attached twice. The crow and the next-exercise sound follow
        // the same pattern.
        listen(*soundCeasC, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE, &AlarmClockLevel::ringEnded);
        soundCeasC->play();
        return;
    }
    // The sigh and the regret speak together, on their two channels.
    AudioObject::create({SIGH}, true, CLOCK_CHANNEL, false, 0.5);
    frame("ceas", 3);
    wrongAnswer(pick(traits_.regret));
}

void AlarmClockLevel::ringEnded() {
    unlisten(*soundCeasC, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE, &AlarmClockLevel::ringEnded);
    frame("ceas", 1);
    if (clock_) clock_->showHands(true);
    // With a rooster the praise waits for the crow, and crowEnded() finishes the scene. Otherwise
    // the scene ends here.
    if (traits_.rooster && soundCocos) {
        frame("cocos", 2);
        listen(*soundCocos, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE, &AlarmClockLevel::crowEnded);
        soundCocos->play();
        return;
    }
    if (traits_.rabbit) {
        stopSnoring();
        frame("iepure", 2);
    } else {
        pauseActivity();
    }
    praise();
}

void AlarmClockLevel::crowEnded() {
    unlisten(*soundCocos, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE, &AlarmClockLevel::crowEnded);
    pauseActivity();
    stopSnoring();
    frame("cocos", 3);
    frame("fereastra", 2);
    praise();
}

void AlarmClockLevel::praise() {
    // The last answer is passed on as complete and no afterPraise() is hooked up, so iteratie_
    // never goes beyond the last exercise.
    if (iteratie_ == EXERCISES - 1) {
        rightAnswer(pick(traits_.lastPraise), true);
        return;
    }
    // Once per exercise: the framework also sends it after the last, complete answer.
    listen(*this, E::RIGHT_ANSWER_SEQUENCE_FINISHED, &AlarmClockLevel::afterPraise);
    rightAnswer(pick(traits_.praise), false);
}

void AlarmClockLevel::afterPraise() {
    unlisten(*this, E::RIGHT_ANSWER_SEQUENCE_FINISHED, &AlarmClockLevel::afterPraise);
    pauseActivity();
    speak();
    ++iteratie_;
    startAfresh();
    // Remembered across the sound, whose end handler serves both the right and the shown answer
    // and takes no argument.
    nextAfterRightAnswer_ = true;
    listen(*soundAltEx, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE,
           &AlarmClockLevel::nextExerciseSoundEnded);
    soundAltEx->play();
}

// Puts the right time on the clock after a wrong answer or when the framework asks for it. The
// hands and the first clock frame must be restored first, since startVerify() hid the one and
// changed the other.
void AlarmClockLevel::showAnswer() {
    if (!clock_) return;
    clock_->showHands(true);
    frame("ceas", 1);
    const ShownAnswer shown = shownAnswer(exercise_);
    clock_->setHands(shown.hourRotation, shown.minuteRotation, shown.display);
    // After time has run out, or on the last exercise, no further exercise follows, so the
    // framework is told at once that the answer was shown.
    if (timeBol_ || iteratie_ == EXERCISES - 1) {
        answerShown();
        return;
    }
    // The answer stays on the clock while the next exercise is announced.
    ++iteratie_;
    startAfresh();
    speak();
    nextAfterRightAnswer_ = false;
    listen(*soundAltEx, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE,
           &AlarmClockLevel::nextExerciseSoundEnded);
    soundAltEx->play();
}

void AlarmClockLevel::nextExerciseSoundEnded() {
    unlisten(*soundAltEx, zobolegs::AudioObjectEvents::SEQUENCE_COMPLETE,
             &AlarmClockLevel::nextExerciseSoundEnded);
    // The mascot already speaks when the sound starts; after a shown answer the speaking state is
    // asked for once more.
    if (!nextAfterRightAnswer_) speak();
    nextExercise(nextAfterRightAnswer_);
}

void AlarmClockLevel::nextExercise(bool afterRightAnswer) {
    if (clock_) clock_->disarm();
    incarcaJoc();
    if (_moduleTask) _moduleTask->setTaskSoundsList({exercise_.alesSarcina});
    // The rooster and rabbit scenes silence the snoring, so it starts again here. A wrong answer
    // does not stop it.
    if (afterRightAnswer && soundS) soundS->play();
    // Level 3 has already set its entry in incarcaJoc(); for levels 1 and 2 the hour is also the
    // help entry.
    if (traits_.level != 3) _currentExercise = exercise_.ora;
}

void AlarmClockLevel::timeExpired() {
    timeBol_ = true;
    stopSnoring();
}

// Each pointer is cleared after its sound is unloaded, so a second call skips the sounds and
// snoreAgain() finds nothing to replay.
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
