/*
 * Runs a clock test as a loop driven by events. graphicsAddedToStage() builds the parts and loads
 * the first question; startVerify() judges an answer; then either afterPraise() or showAnswer()
 * announces the next question, and altExercitiu() loads it when the announcement ends. The
 * handlers share question_ and iteratie_, and the two are out of step for a while: iteratie_ moves
 * on as soon as a question is settled, but question_ keeps the old question until incarcaJoc()
 * replaces it.
 */
#include "specialized/mod_3_1_1/ModuleCode.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/ZoboStates.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/input/InputEvents.hpp"

#include <cmath>
#include <limits>

namespace mod_3_1_1 {

using clocktest::QuestionKind;
using zobolegs::AudioObject;
using zobolegs::AudioObjectEvents;
using E = zobolegs::ModuleEvent;

namespace {

// Gives null for a missing parent, a missing child or a child of another type alike, so callers
// test the result before using it.
template <class T>
std::shared_ptr<T> childOf(const runtime::DisplayObjectContainer* parent, const std::string& name) {
    auto* object = parent ? parent->getChildByName(name) : nullptr;
    return object ? std::dynamic_pointer_cast<T>(object->shared()) : nullptr;
}

clockhands::HandSettings testHands() {
    clockhands::HandSettings hands;
    hands.minuteSnapping = false;
    // The hands stay where the previous question left them, and the first move of a question measures
    // no travel, so the hour hand does not follow the minute hand's jump to the pointer.
    hands.resetAtExerciseStart = false;
    hands.previousAngleAfterReset = std::numeric_limits<double>::quiet_NaN();
    // The fields keep the time asked.
    hands.digitalDisplay = false;
    // Has the hour read 12 instead of 0 after a move, which leaves 0 free as the mark of unmoved
    // hands that handReadings() looks for.
    hands.twelveForZeroHour = true;
    return hands;
}

void setText(const std::shared_ptr<runtime::TextField>& field, std::string text) {
    if (field) field->setText(std::move(text));
}

// For the debug lines: the hour stays unpadded and the minute gets two digits, as in "7:05".
std::string timeText(const clocktest::Question& q) {
    return std::to_string(q.ora) + ":" + clocktest::twoDigits(q.min);
}

} // namespace

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : GameModule(std::move(settings), std::move(menu)) {
    // The framework sends neither to the test; they only start the question's drag afresh.
    addEventListener(E::TRY_DIFFERENT_ANSWER, this, &ModuleCode::startAfresh);
    addEventListener(E::NEXT_EXERCISE, this, &ModuleCode::startAfresh);
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAddedToStage);
    addEventListener(E::MODULE_UI_LOADED, this, &ModuleCode::moduleUILoaded);
    // The general task may finish or be cut short; whichever happens first brings in the
    // question's own task.
    addEventListener(E::MODULE_TASK_SOUND_COMPLETE, this, &ModuleCode::taskInterrupted);
    addEventListener(E::MODULE_TASK_INTERRUPTED, this, &ModuleCode::taskInterrupted);
    addEventListener(E::MODULE_ACTIVITY_PAUSED, this, &ModuleCode::activityPaused);
    addEventListener(E::MODULE_ACTIVITY_RESUMED, this, &ModuleCode::activityResumed);
    addEventListener(E::VERIFICATION_SEQUENCE_STARTED, this, &ModuleCode::startVerify);
}

ModuleCode::~ModuleCode() = default;

// incarcaJoc() comes last because it writes to the fields, the fixed hands and the clock, which
// must have been looked up or created by then.
void ModuleCode::graphicsAddedToStage() {
    if (!_graphics) return;
    clock_ = clockhands::DraggableClock::create(_graphics, testHands());
    soundAltEx = AudioObject::create({NEXT_QUESTION}, false);
    txtOra_ = childOf<runtime::TextField>(_graphics.get(), "txtOra");
    txtMin_ = childOf<runtime::TextField>(_graphics.get(), "txtMin");
    txtI_ = childOf<runtime::TextField>(_graphics.get(), "txtI");
    txtP_ = childOf<runtime::TextField>(_graphics.get(), "txtP");
    limba_mica_ = childOf<runtime::MovieClip>(_graphics.get(), "limba_mica");
    limba_mare_ = childOf<runtime::MovieClip>(_graphics.get(), "limba_mare");
    mcAnimP_ = childOf<runtime::MovieClip>(_graphics.get(), "mcAnimP");
    for (const auto& field : {txtOra_, txtMin_})
        if (field) listen(*field, runtime::MouseEvent::MOUSE_DOWN, &ModuleCode::fieldPressed);
    score_.emplace(zobolegs::Defaults::topPunctaj);
    // The cast keeps decimals off the screen: std::to_string on the double 120 would give
    // "120.000000".
    setText(txtP_, std::to_string(static_cast<long long>(score_->value())));
    incarcaJoc();
}

// The exercise number follows the kind of question, not its place in the test: 1 for setting the
// hands, 2 for reading them.
void ModuleCode::moduleUILoaded() {
    _currentExercise = static_cast<int>(question_.kind) + 1;
}

void ModuleCode::taskInterrupted() {
    // Once: the test's general task is followed by the first question's task, and from then on the task
    // is the current question's alone.
    if (taskSwitched_) return;
    taskSwitched_ = true;
    removeEventListener(E::MODULE_TASK_SOUND_COMPLETE, this, &ModuleCode::taskInterrupted);
    removeEventListener(E::MODULE_TASK_INTERRUPTED, this, &ModuleCode::taskInterrupted);
    if (_moduleTask) _moduleTask->setTaskSoundsList({question_.alesSarcina});
}

// Besides the two events, afterPraise() and showAnswer() call this before the next question is
// announced.
void ModuleCode::startAfresh() {
    if (clock_) clock_->startAfresh();
}

// Loads the question at iteratie_, so the caller must have moved that index on already. Resuming
// has to come before question_ is replaced, because activityResumed() picks the input to open by
// question_.kind: with the new kind in place, a clock locked for the old question could stay
// locked.
void ModuleCode::incarcaJoc() {
    // Resumes the question that ends (a paused module only); the new task pauses again.
    resumeActivity();
    // Shuffled once for the whole test. iteratie_ then walks through places 0 to 9 of the twelve,
    // so no starting hour is used twice and two are left out.
    if (_firstRun) {
        zobolegs::Utils::shuffleArray(arrOre_);
        _firstRun = false;
    }
    auto& random = runtime::Runtime::current().random();
    // Two separate statements fix the order of the draws; as arguments of one call, C++ would
    // leave it open which is taken first.
    const double rMinute = random.next();
    const double rKind = random.next();
    question_ = clocktest::questionFor(arrOre_[static_cast<std::size_t>(iteratie_)], rMinute, rKind);
    _currentExercise = static_cast<int>(question_.kind) + 1;
    if (question_.kind == QuestionKind::SetTheHands)
        loadTip1();
    else
        loadTip2();
    runtime::debugLog(
        "Test: question " + std::to_string(iteratie_ + 1) + " of 10, " +
        (question_.kind == QuestionKind::SetTheHands ? "set the hands to " : "read the hands at ") +
        timeText(question_));
}

// Also undoes what came before: a reading question, or the answer shown for a setting question,
// leaves the fixed hands visible and the draggable ones hidden.
void ModuleCode::loadTip1() {
    setFieldsEditable(false);
    showFixedHands(false);
    if (clock_) {
        clock_->showHands(true);
        // Arming again adds nothing twice; the hands stay where they are.
        clock_->arm();
    }
    setText(txtOra_, clocktest::twoDigits(question_.ora));
    setText(txtMin_, clocktest::twoDigits(question_.min));
}

// "00" is the mark of an untouched field here, in fieldPressed() and in typedAnswerCanBeChecked();
// a change to it has to be made in all three.
void ModuleCode::loadTip2() {
    setText(txtOra_, "00");
    setText(txtMin_, "00");
    setFieldsEditable(true);
    showFixedHands(true);
    if (clock_) clock_->showHands(false);
}

void ModuleCode::fieldPressed(runtime::Event& event) {
    // The two zeros stand for an empty box: a child who presses the box to type finds it empty, since a
    // full box takes no digit and shows no caret.
    auto* field = dynamic_cast<runtime::TextField*>(event.currentTarget());
    if (field && field->editable() && field->text() == "00") field->setText("");
}

void ModuleCode::setFieldsEditable(bool editable) {
    for (const auto& field : {txtOra_, txtMin_})
        if (field) field->setEditable(editable);
}

// Moves the hands to question_ even when hiding them, so question_ must already hold the time to
// show.
void ModuleCode::showFixedHands(bool visible) {
    if (limba_mica_) {
        limba_mica_->gotoAndStop(clocktest::hourHandFrame(question_));
        limba_mica_->setVisible(visible);
    }
    if (limba_mare_) {
        limba_mare_->gotoAndStop(clocktest::minuteHandFrame(question_));
        limba_mare_->setVisible(visible);
    }
}

// Closes only the input that the current question uses. activityResumed() mirrors this choice, so
// question_ must not change between the two calls.
void ModuleCode::activityPaused(runtime::Event&) {
    if (question_.kind == QuestionKind::SetTheHands) {
        if (clock_) clock_->lock();
    } else {
        setFieldsEditable(false);
    }
}

void ModuleCode::activityResumed(runtime::Event&) {
    if (question_.kind == QuestionKind::SetTheHands) {
        if (clock_) clock_->unlock();
    } else {
        setFieldsEditable(true);
    }
}

// Setting the hands needs a clock whose time has changed; without a clock there is nothing to
// check. A missing text field counts as untouched.
bool ModuleCode::inputIsValid() {
    if (question_.kind == QuestionKind::SetTheHands) return clock_ && clock_->clockTimeChanged();
    return clocktest::typedAnswerCanBeChecked(txtOra_ ? txtOra_->text() : "00",
                                              txtMin_ ? txtMin_->text() : "00");
}

std::pair<int, int> ModuleCode::handReadings() const {
    if (!clock_) return {0, 0};
    // After a move the hour reads 1 to 12; 0 means the hands have not moved since the test began (a
    // grab without a move), and then they are read as they stand.
    if (clock_->rotateOra() != 0) return {clock_->rotateOra(), clock_->rotateMin()};
    // Hands still standing at twelve read as hour 0, which testHour() turns into the 12 that
    // questions use.
    return {clocktest::testHour(clockhands::hourReading(clock_->hourRotation())),
            clockhands::minuteReading(clock_->minuteRotation())};
}

// Locks the fields first, so the text cannot be edited once it is being judged. The count, the
// score and the question index are left to the methods called at the end.
void ModuleCode::startVerify() {
    setFieldsEditable(false);
    bool right = false;
    std::string answered;
    if (question_.kind == QuestionKind::SetTheHands) {
        const auto [hour, minute] = handReadings();
        right = clocktest::setAnswerIsRight(hour, minute, question_);
        answered = std::to_string(hour) + ":" + clocktest::twoDigits(minute);
    } else {
        // A missing field counts as empty text here, which matches no answer; "00" would pass as
        // the minute of a full hour.
        const std::string hour = txtOra_ ? txtOra_->text() : "";
        const std::string minute = txtMin_ ? txtMin_->text() : "";
        right = clocktest::typedAnswerIsRight(hour, minute, question_);
        answered = "\"" + hour + "\" \"" + minute + "\"";
    }
    runtime::debugLog("Test: question " + std::to_string(iteratie_ + 1) + " asks " + timeText(question_) +
                      ", answered " + answered + (right ? ", right" : ", wrong"));
    if (right)
        raspunsCorect();
    else
        wrongAnswer();
}

// The count goes up before anything else, so the text "n / 10" and the final rating include this
// answer.
void ModuleCode::raspunsCorect() {
    ++_rightAnswers;
    // Without a score object this is 0, a value scoreIsCelebrated() turns down.
    const double score = score_ ? score_->addRightAnswer() : 0;
    setText(txtI_, std::to_string(_rightAnswers) + " / 10");
    setText(txtP_, std::to_string(static_cast<long long>(score)));
    if (clocktest::scoreIsCelebrated(score)) celebrate();
    // iteratie_ runs from 0 to 9: at 8 it still moves on to the tenth question, at 9 the code
    // falls through to the rating.
    if (iteratie_ < QUESTIONS - 1) {
        ++iteratie_;
        // Once per question: the framework also sends it after the last, complete answer.
        listen(*this, E::RIGHT_ANSWER_SEQUENCE_FINISHED, &ModuleCode::afterPraise);
        rightAnswer(std::nullopt, false);
        return;
    }
    const clocktest::Rating rating = clocktest::ratingFor(_rightAnswers);
    rightAnswer(std::vector<std::string>{rating.sound}, true);
    if (rating.joyful)
        if (auto* mascot = dynamic_cast<zobolegs::ZoboStates*>(_zoboStates.get())) mascot->showJoyfullState();
}

void ModuleCode::celebrate() {
    if (!mcAnimP_ || !_graphics) return;
    // The frame is chosen before the loop looks for a nested clip, since a clip's children can
    // differ from frame to frame. Only the first movie clip found is restarted.
    mcAnimP_->gotoAndStop(zobolegs::Defaults::TIMP_ZI ? 1 : 2);
    for (int i = 0; i < mcAnimP_->numChildren(); ++i)
        if (auto* clip = dynamic_cast<runtime::MovieClip*>(mcAnimP_->getChildAt(i))) {
            clip->gotoAndPlay(1);
            break;
        }
    // The last child index is drawn on top, so the celebration covers the clock and the fields.
    _graphics->setChildIndex(*mcAnimP_, _graphics->numChildren() - 1);
    // It stays in front of everything once shown: pointer input passes through it to the hands and the
    // fields below.
    mcAnimP_->setMouseEnabled(false);
    mcAnimP_->setMouseChildren(false);
    mcAnimP_->setVisible(true);
    mcAnimP_->setAlpha(1);
}

// Pausing closes the input during the announcement. It acts on the question just answered, since
// question_ has not been replaced yet; incarcaJoc() resumes that same question later.
void ModuleCode::afterPraise() {
    unlisten(*this, E::RIGHT_ANSWER_SEQUENCE_FINISHED, &ModuleCode::afterPraise);
    pauseActivity();
    startAfresh();
    announceNextQuestion();
}

// Returns while the sound is still to be heard; the test goes on in altExercitiu() when the
// sequence completes.
void ModuleCode::announceNextQuestion() {
    speak();
    listen(*soundAltEx, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::altExercitiu);
    soundAltEx->play();
}

// Stops listening because soundAltEx is reused for later announcements. The task sound is set
// after incarcaJoc(), which is what puts the new question's file name into question_.
void ModuleCode::altExercitiu() {
    unlisten(*soundAltEx, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::altExercitiu);
    wait();
    incarcaJoc();
    if (_moduleTask) _moduleTask->setTaskSoundsList({question_.alesSarcina});
}

// Shows the right time in the place where the child answered: fixed hands replace the draggable
// ones, or the fields are overwritten. Neither the score nor the count of right answers changes.
void ModuleCode::showAnswer() {
    if (question_.kind == QuestionKind::SetTheHands) {
        showFixedHands(true);
        if (clock_) clock_->showHands(false);
    } else {
        setText(txtOra_, clocktest::twoDigits(question_.ora));
        setText(txtMin_, clocktest::twoDigits(question_.min));
    }
    // After the tenth question the index stays at 9 and no announcement follows; the rating is
    // spoken only from raspunsCorect().
    if (iteratie_ == QUESTIONS - 1) {
        answerShown();
        return;
    }
    // The answer stays on the clock while the next question is announced.
    ++iteratie_;
    startAfresh();
    announceNextQuestion();
}

std::shared_ptr<runtime::DisplayObjectContainer> ModuleCode::getPrintMC() {
    return _graphics;
}

// Does nothing when there is no mascot or it lacks this interface, so the question flow does not
// depend on one.
void ModuleCode::speak() {
    if (auto* mascot = dynamic_cast<zobolegs::IZoboStates*>(_zoboStates.get())) mascot->showSpeakingState();
}

void ModuleCode::wait() {
    if (auto* mascot = dynamic_cast<zobolegs::IZoboStates*>(_zoboStates.get())) mascot->showWaitingState();
}

// soundAltEx is dropped after its unload, so a second call skips it; clock_ is unloaded but still
// held, and clock() keeps returning it.
void ModuleCode::unload() {
    _unload();
    if (clock_) clock_->unload();
    if (soundAltEx) {
        soundAltEx->unload();
        soundAltEx.reset();
    }
}

} // namespace mod_3_1_1
