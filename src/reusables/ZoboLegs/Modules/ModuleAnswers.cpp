// The module base's answer flow: what follows a right answer, a wrong answer and the end of the time
// limit, each a chain of sounds whose ends take the next step. Where a step both starts the next one
// and announces itself, it starts the next one first, so listeners hear the nested order.
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"

#include <cmath>

namespace zobolegs {

namespace {
// Thrown by the base showAnswer(); a module that turns SHOW_ANSWER_ENABLED on has to override that
// method.
const std::string SHOW_ANSWER_ERROR = "Module.showAnswer() este o metoda abstracta care trebuie definita "
                                      "folosind override in clasa modului.";
constexpr int MUSIC_FADE_OUT_MS = 150;
constexpr int MUSIC_FADE_IN_MS = 500;
} // namespace

// --- Rotations ---

int AnswerSoundRotation::randomIndex(int n) {
    // Rounds the draw to the nearest index from 0 to n - 1. For a draw r between 0 and 1 and n =
    // 3, r below 0.25 gives 0, r from 0.25 up to 0.75 gives 1, and the rest gives 2. n must be at
    // least 1, so callers rule out an empty list first.
    const double r = runtime::Runtime::current().random().next();
    return static_cast<int>(std::floor(r * (n - 1) + 0.5));
}

// Plays the list in order, then jumps to a random place once the end is passed and steps on from
// there. With 3 entries and index 2, the step to 3 is out of range; if the draw gives 1, entry 1
// comes now and entry 2 next. The caller's index is updated in place. An empty list gives an empty
// name and leaves the index alone.
std::string AnswerSoundRotation::nextStepping(const std::vector<std::string>& list, int& index) {
    if (list.empty()) return {};
    const int n = static_cast<int>(list.size());
    if (++index >= n) index = randomIndex(n);
    return list[static_cast<std::size_t>(index)];
}

// Like nextStepping(), but past the end it starts again from the first entry: with 2 entries,
// index 1 is followed by 0.
std::string AnswerSoundRotation::nextWrapping(const std::vector<std::string>& list, int& index) {
    if (list.empty()) return {};
    if (++index >= static_cast<int>(list.size())) index = 0;
    return list[static_cast<std::size_t>(index)];
}

// --- Companions and conditions ---

ILives* Module::livesCompanion() const {
    // Null both when there is no lives system and when the one held does not implement ILives, so
    // callers test the pointer before use.
    return dynamic_cast<ILives*>(_livesSystem.get());
}

bool Module::timeHasExpired() const {
    // A module without an hourglass counts as one whose time has not run out.
    const auto* timer = hourglass();
    return timer && timer->timeExpired();
}

bool Module::hasNextLevel() const {
    return !_moduleInitializer->NEXT_MODULE_INITIALIZER_CLASS.empty();
}

// The argument is the caller's switch for the ending at hand. With two entries in the list,
// _currentExercise values 1 and 2 pass and 3 does not; nextExercise() then raises the value and
// reads entry 0 or 1.
bool Module::exercisesRemain(bool afterThisEnding) const {
    const auto& exercises = _moduleInitializer->exercises();
    return afterThisEnding && !exercises.empty() && _currentExercise <= static_cast<int>(exercises.size());
}

// Without a lives companion, one wrong answer marked as costing a life counts as losing them all,
// so it ends the exercise at once.
bool Module::allLivesLost() const {
    if (const auto* lives = livesCompanion()) return lives->lives() == 0;
    return flow_.looseLife;
}

// --- Right answer ---

void Module::rightAnswer(std::optional<std::vector<std::string>> soundsNamesList, bool exerciseIsComplete,
                         bool playRetrySound, std::optional<std::string> retrySoundFilename) {
    if (unloaded()) return;
    // The arguments are kept in flow_ because the steps that read them run later, from the
    // callbacks at the end of sounds.
    flow_.lastEvaluationResult = ExerciseFlowState::RIGHT_ANSWER;
    flow_.exerciseIsComplete = exerciseIsComplete;
    flow_.playRetrySound = playRetrySound;
    flow_.retrySoundFilename = retrySoundFilename.value_or(moduleSound("TRY_AGAIN_FILENAME"));
    // A list given by the caller replaces the praise and leaves the shared rotation index where it
    // was.
    const auto praise =
        soundsNamesList
            ? *soundsNamesList
            : std::vector<std::string>{AnswerSoundRotation::nextStepping(
                  moduleSoundList("RIGHT_ANSWERS_LIST"), AnswerSoundRotation::rightAnswersSoundIndex)};
    playFlowSound(praise, [this] { rightAnswerNotificationFinished(); });
    if (auto* zobo = mascot()) zobo->showRightAnswerState();
    pauseActivity();
    dispatchEvent(ModuleEvent(ModuleEvent::RIGHT_ANSWER));
}

void Module::rightAnswerNotificationFinished() {
    if (flow_.exerciseIsComplete) {
        if (auto* zobo = mascot()) zobo->showWaitingState();
        // The background music makes way for the song and fades back in when the song ends, just
        // before the flow goes on.
        playFlowSound({moduleSound("EXERCISE_COMPLETE_SONG")}, [this] {
            if (_windowMenu) _windowMenu->fadeInBackgroundMusic(MUSIC_FADE_IN_MS);
            continueAfterRightAnswer();
        });
        if (_windowMenu) _windowMenu->fadeOutBackgroundMusic(MUSIC_FADE_OUT_MS, 0);
    } else {
        continueAfterRightAnswer();
    }
    dispatchEvent(ModuleEvent(ModuleEvent::RIGHT_ANSWER_NOTIFICATION_FINISHED));
}

// Three ways on: close the exercise, play the retry sound and then resume, or resume at once.
// rightAnswer() paused the activity, so both branches that stay in the exercise must resume it.
void Module::continueAfterRightAnswer() {
    if (unloaded()) return;
    if (flow_.exerciseIsComplete) {
        exerciseCompleted();
    } else if (flow_.playRetrySound) {
        // The activity stays paused until the retry sound has ended; resuming belongs in the
        // callback, not after this call.
        playFlowSound({flow_.retrySoundFilename}, [this] {
            if (auto* zobo = mascot()) zobo->showWaitingState();
            resumeActivity();
        });
    } else {
        if (auto* zobo = mascot()) zobo->showWaitingState();
        resumeActivity();
    }
    dispatchEvent(ModuleEvent(ModuleEvent::RIGHT_ANSWER_SEQUENCE_FINISHED));
}

// --- Wrong answer ---

void Module::wrongAnswer(std::optional<std::vector<std::string>> soundsNamesList, bool looseLife,
                         bool playRetrySound, std::optional<std::string> retrySoundFilename) {
    if (unloaded()) return;
    flow_.lastEvaluationResult = ExerciseFlowState::WRONG_ANSWER;
    flow_.looseLife = looseLife;
    flow_.playRetrySound = playRetrySound;
    flow_.retrySoundFilename = retrySoundFilename.value_or(moduleSound("TRY_AGAIN_FILENAME"));
    // Stays paused through the regret, lives and retry sounds; wrongAnswerSequenceFinished()
    // resumes it if the exercise goes on.
    pauseActivity();
    const auto regret =
        soundsNamesList
            ? *soundsNamesList
            : std::vector<std::string>{AnswerSoundRotation::nextStepping(
                  moduleSoundList("WRONG_ANSWERS_LIST"), AnswerSoundRotation::wrongAnswersSoundIndex)};
    playFlowSound(regret, [this] { wrongAnswerNotificationFinished(); });
    if (auto* zobo = mascot()) zobo->showWrongAnswerState(moduleSound("WRONG_ANSWER_ZOBO_STATE_SOUND"));
    _allAnswersAreCorrect = false;
    dispatchEvent(ModuleEvent(ModuleEvent::WRONG_ANSWER));
}

void Module::wrongAnswerNotificationFinished() {
    // The life is taken once the regret has been heard, and only while lives are left.
    bool lifeLost = false;
    // lifeLost takes the companion's own reply, so a companion that answers false sends the flow
    // down the path without a lives sound.
    if (auto* lives = livesCompanion(); lives && flow_.looseLife && lives->lives() > 0)
        lifeLost = lives->wrongAnswer();
    if (auto* zobo = mascot()) zobo->showSpeakingState();
    if (lifeLost) {
        // Read after the life has been taken, so going from 1 to 0 picks the sound for all lives
        // lost, and going from 3 to 2 the one for a single life.
        const bool none = livesCompanion()->lives() == 0;
        playFlowSound({moduleSound(none ? "ALL_LIFES_LOST_FILENAME" : "LIFE_LOST_FILENAME")},
                      [this] { livesStatusNotificationFinished(); });
        dispatchEvent(ModuleEvent(ModuleEvent::WRONG_ANSWER_NOTIFICATION_FINISHED));
        return;
    }
    dispatchEvent(ModuleEvent(ModuleEvent::WRONG_ANSWER_NOTIFICATION_FINISHED));
    // Listeners of the event just sent may have unloaded the module, so this is checked again
    // before the flow moves on.
    if (unloaded()) return;
    // With the time gone there is nothing left to retry, so the options open without the
    // next-level button.
    if (timeHasExpired()) {
        showZoboOptions(false);
        return;
    }
    livesStatusNotificationFinished();
}

void Module::livesStatusNotificationFinished() {
    if (unloaded()) return;
    // Without a lives companion allLivesLost() equals flow_.looseLife, so this can hold only for a
    // module that has a companion with lives left.
    if (flow_.playRetrySound && !allLivesLost() && flow_.looseLife) {
        if (auto* zobo = mascot()) zobo->showSpeakingState();
        playFlowSound({flow_.retrySoundFilename}, [this] { wrongAnswerSequenceFinished(); });
    } else {
        wrongAnswerSequenceFinished();
    }
    dispatchEvent(ModuleEvent(ModuleEvent::LIVES_STATUS_NOTIFICATION_FINISHED));
}

void Module::wrongAnswerSequenceFinished() {
    if (unloaded()) return;
    // With lives gone the order of choice is showing the answer, then the next exercise, then the
    // mascot's options. The activity is not resumed here.
    if (allLivesLost()) {
        if (_moduleInitializer->SHOW_ANSWER_ENABLED)
            startSoundBeforeAnswer();
        else if (exercisesRemain(Defaults::START_NEXT_EXERCISE_AFTER_WRONG_ANSWER))
            nextExercise();
        else
            showZoboOptions(hasNextLevel() && Defaults::SHOW_NEXT_LEVEL_OPTION_ON_WRONG_ANSWER);
        return;
    }
    if (auto* zobo = mascot()) zobo->showWaitingState();
    // The marks of the last verification go before the activity resumes, so the new try starts
    // without them.
    clearVerificationStates();
    if (Defaults::RESET_TIME_ON_WRONG_ANSWER)
        if (auto* timer = hourglass()) timer->resetTime();
    resumeActivity();
    dispatchEvent(ModuleEvent(ModuleEvent::TRY_DIFFERENT_ANSWER));
}

// --- Showing the answer ---

void Module::startSoundBeforeAnswer() {
    // The module's own sound wins over the common one when it is set.
    const std::string& own = _moduleInitializer->SOUND_BEFORE_SHOW_ANSWER;
    playFlowSound({own.empty() ? moduleSound("SHOW_RIGHT_ANSWER_FILENAME") : own},
                  [this] { stopTalkingAndShowAnswer(); });
    clearVerificationStates();
    dispatchEvent(ModuleEvent(ModuleEvent::SHOW_ANSWER_SOUND_STARTED));
}

void Module::stopTalkingAndShowAnswer() {
    if (auto* zobo = mascot()) zobo->showWaitingState();
    pauseActivity();
    showAnswer();
}

void Module::showAnswer() {
    throw runtime::Error(SHOW_ANSWER_ERROR);
}

// The override of showAnswer() hands control back through this call: it starts the display time,
// whose end picks the next step.
void Module::answerShown() {
    if (unloaded()) return;
    callLater(_moduleInitializer->SHOWN_ANSWER_DISPLAY_TIME, [this] { answerDisplayTimeFinished(); });
}

// Chooses by the state of the hourglass, not by flow_.lastEvaluationResult. After expired time,
// with no exercise to follow and showZoboOptionsOnTimeExpired off, nothing more is started.
void Module::answerDisplayTimeFinished() {
    const bool next = hasNextLevel();
    if (timeHasExpired()) {
        if (exercisesRemain(Defaults::START_NEXT_EXERCISE_AFTER_TIME_EXPIRED))
            nextExercise();
        else if (_moduleInitializer->TIME_LIMIT.showZoboOptionsOnTimeExpired)
            showZoboOptions(next && Defaults::SHOW_NEXT_LEVEL_OPTION_ON_TIME_EXPIRED);
        return;
    }
    if (exercisesRemain(Defaults::START_NEXT_EXERCISE_AFTER_WRONG_ANSWER))
        nextExercise();
    else
        showZoboOptions(next && Defaults::SHOW_NEXT_LEVEL_OPTION_ON_WRONG_ANSWER);
}

// --- Time expired ---

void Module::timeExpired(runtime::Event&) {
    if (unloaded()) return;
    pauseActivity();
    // nextExercise() reads this to decide whether the hourglass must be reset.
    flow_.lastEvaluationResult = ExerciseFlowState::TIME_EXPIRED;
    // The game is asked whenever the bar has a verify button, whatever the switch says.
    const bool verify = _windowMenu && _windowMenu->getMenuButtonByName(MenuButtons::VERIFY) &&
                        inputIsValid() && Defaults::START_VERIFICATION_AFTER_TIME_EXPIRED;
    if (verify) {
        // _allAnswersAreCorrect is left as it is here, since the input is still to be verified;
        // the other branch clears it.
        playFlowSound({moduleSound("TIME_EXPIRED_VERIFICATION_FILENAME")},
                      [this] { startVerificationSequence(); });
    } else {
        _allAnswersAreCorrect = false;
        const auto& own = _moduleInitializer->TIME_LIMIT.timeExpiredSoundsList;
        // A list set by the module is used even if it is empty; the rotation serves only when none
        // is set.
        const auto sounds = own ? *own
                                : std::vector<std::string>{AnswerSoundRotation::nextWrapping(
                                      moduleSoundList("TIME_EXPIRED_SOUNDS_LIST"),
                                      AnswerSoundRotation::timeExpiredSoundIndex)};
        playFlowSound(sounds, [this] { timeExpiredNotificationFinished(); });
        if (auto* zobo = mascot()) zobo->showTimeExpiredState(moduleSound("TIME_EXPIRED_ZOBO_STATE_SOUND"));
    }
    dispatchEvent(ModuleEvent(ModuleEvent::TIME_EXPIRED));
}

void Module::timeExpiredNotificationFinished() {
    if (unloaded()) return;
    // The same order of choice as after lost lives, but under the switches for expired time, and
    // the options need the module's consent as well.
    if (Defaults::ENABLE_SHOW_ANSWER_AFTER_TIME_EXPIRED && _moduleInitializer->SHOW_ANSWER_ENABLED)
        startSoundBeforeAnswer();
    else if (exercisesRemain(Defaults::START_NEXT_EXERCISE_AFTER_TIME_EXPIRED))
        nextExercise();
    else if (_moduleInitializer->TIME_LIMIT.showZoboOptionsOnTimeExpired)
        showZoboOptions(hasNextLevel() && Defaults::SHOW_NEXT_LEVEL_OPTION_ON_TIME_EXPIRED);
    dispatchEvent(ModuleEvent(ModuleEvent::TIME_EXPIRED_NOTIFICATION_FINISHED));
}

} // namespace zobolegs
