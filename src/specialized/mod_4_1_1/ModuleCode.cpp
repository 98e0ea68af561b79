/*
 * Runs a narrated slideshow around _iteratie, the page number. A page changes in
 * taskSoundComplete, when a narration ends, or through prevNextPlay, when a button is clicked;
 * both ways move the graphics frame and give the task its next sound through narrateCurrentPage
 * or, on the last page, clockPageSetUp. A press on the clock then starts a chain of callbacks,
 * selecteazaButoane, gataOra and finalInfo, with the activity paused from the first to the last.
 * The animation and the final picture change the frame but leave _iteratie at 28.
 */
#include "specialized/mod_4_1_1/ModuleCode.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

namespace mod_4_1_1 {

using zobolegs::AudioObject;
using zobolegs::AudioObjectEvents;
using zobolegs::ButtonEvents;
using E = zobolegs::ModuleEvent;

namespace {
const std::string PREV = "bt_prev";
const std::string NEXT = "bt_next";
const std::string PAUSE_PLAY = "bt_pause_play";
const std::string CLOCK = "bt_ceas";
const std::string CLOCK_ANIMATION = "mcCeas";
const std::string PAGE_NUMBER = "txtErr";
constexpr int PAUSE_FRAME = 1; // the narration may run; a press pauses it
constexpr int PLAY_FRAME = 2;  // the narration is paused; a press resumes it
constexpr int CLOCK_READY = 1;
constexpr int CLOCK_PRESSED = 2;
} // namespace

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : GameModule(std::move(settings), std::move(menu)) {
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAddedToStage);
    addEventListener(E::MODULE_UI_LOADED, this, &ModuleCode::moduleUILoaded);
    // Page 1 must also turn by itself; its narration comes from the settings, not from
    // narrateCurrentPage.
    setAutoAdvance(true);
}

ModuleCode::~ModuleCode() = default;

// Gives null without graphics, without a child of that name, or when the child is not a movie
// clip, so each caller tests the result.
std::shared_ptr<runtime::MovieClip> ModuleCode::clip(const std::string& name) const {
    auto* object = _graphics ? _graphics->getChildByName(name) : nullptr;
    return object ? std::dynamic_pointer_cast<runtime::MovieClip>(object->shared()) : nullptr;
}

void ModuleCode::setShown(const std::string& name, bool shown) const {
    if (const auto c = clip(name)) c->setVisible(shown);
}

void ModuleCode::setFrame(const std::string& name, int frame) const {
    if (const auto c = clip(name)) c->gotoAndStop(frame);
}

// A missing clip gives 0, which is neither PAUSE_FRAME nor PLAY_FRAME: narrationStarted then
// pauses nothing, and pauseOrPlay takes its resume branch.
int ModuleCode::frameOf(const std::string& name) const {
    const auto c = clip(name);
    return c ? c->currentFrame() : 0;
}

zobolegs::IZoboStates* ModuleCode::zobo() const {
    return dynamic_cast<zobolegs::IZoboStates*>(_zoboStates.get());
}

void ModuleCode::showPageNumber() {
    if (!_graphics) return;
    if (auto* field = dynamic_cast<runtime::TextField*>(_graphics->getChildByName(PAGE_NUMBER)))
        field->setText(std::to_string(_iteratie));
}

// --- Start-up ---

void ModuleCode::graphicsAddedToStage() {
    setShown(CLOCK, false);
    showPageNumber();
}

zobolegs::ButtonPtr ModuleCode::makePageButton(const std::string& name) {
    const auto c = clip(name);
    if (!c) return nullptr;
    // The module drives the frames; a locked or disabled button keeps its full look.
    auto button = addGameButton(c, false, true);
    button->setUseScriptedRolloverStyle(false);
    button->setDisabledAlpha(1);
    return button;
}

void ModuleCode::moduleUILoaded() {
    if (_graphics) _graphics->gotoAndStop(1);
    // The buttons and the home button answer while the narration speaks.
    resumeActivity();
    // The three buttons share one handler, which tells them apart by these names.
    for (const auto& name : {PREV, NEXT, PAUSE_PLAY})
        if (const auto button = makePageButton(name))
            listen(*button, ButtonEvents::CLICK, &ModuleCode::prevNextPlay);
    // Made once and shown on the clock pages only: a press, never the hover countdown, starts the clock.
    clockButton_ = makePageButton(CLOCK);
    if (clockButton_) listen(*clockButton_, ButtonEvents::PRESSED, &ModuleCode::selecteazaButoane);
    setShown(PREV, false);
    // Covers the first page's narration; the later ones are watched as their sound lists are set.
    watchNarration();
}

// --- Page narrations ---

void ModuleCode::setAutoAdvance(bool on) {
    // On the clock page the end of the task must not turn the page, or _iteratie would pass 28. So
    // clockPageSetUp switches this off and previousPage switches it on again.
    if (on)
        addEventListener(E::MODULE_TASK_SOUND_COMPLETE, this, &ModuleCode::taskSoundComplete);
    else
        removeEventListener(E::MODULE_TASK_SOUND_COMPLETE, this, &ModuleCode::taskSoundComplete);
}

void ModuleCode::watchNarration() {
    // The listener leaves the old sequence before the new one is taken, so a late start of a
    // replaced narration cannot pause the page now shown.
    if (watchedNarration_)
        unlisten(*watchedNarration_, AudioObjectEvents::PLAY_SOUND, &ModuleCode::narrationStarted);
    watchedNarration_ = _moduleTask ? _moduleTask->audioObject() : nullptr;
    if (watchedNarration_)
        listen(*watchedNarration_, AudioObjectEvents::PLAY_SOUND, &ModuleCode::narrationStarted);
}

void ModuleCode::narrationStarted() {
    // Paused while it was still loading: it waits at its start, as the pause button says.
    if (frameOf(PAUSE_PLAY) == PLAY_FRAME && _moduleTask) _moduleTask->pauseTask();
}

void ModuleCode::narrateCurrentPage() {
    if (!_moduleTask) return;
    _moduleTask->setTaskSoundsList({narration(_iteratie)});
    // Must follow the new list, because it asks the task for the sequence it holds from now on.
    watchNarration();
    // The new list paused the module; the page buttons stay usable while it speaks.
    resumeActivity();
}

void ModuleCode::taskSoundComplete() {
    ++_iteratie;
    if (_graphics) _graphics->gotoAndStop(_iteratie);
    setFrame(PAUSE_PLAY, PAUSE_FRAME);
    // When page 26 ends, _iteratie becomes 27 and page 27 is narrated; when that ends, it becomes
    // 28, which is not below PAGES, and the clock page is set up instead.
    if (_iteratie < PAGES) {
        setShown(PREV, true);
        narrateCurrentPage();
    } else {
        clockPageSetUp(true);
    }
    showPageNumber();
}

// The flag is false when the child returns from the final picture. The next button was already
// hidden on the way forward and stays so, as no page follows.
void ModuleCode::clockPageSetUp(bool comingForward) {
    setShown(PAUSE_PLAY, false);
    if (comingForward) setShown(NEXT, false);
    if (_moduleTask) {
        _moduleTask->setTaskSoundsList({CLOCK_PAGE_TASK});
        watchNarration();
    }
    if (const auto c = clip(CLOCK)) {
        c->setAlpha(1);
        c->setVisible(true);
    }
    setAutoAdvance(false);
    // The clock, the previous button and home wait for the end of the clock page's task.
    pauseActivity();
}

// --- The page buttons ---

void ModuleCode::prevNextPlay(runtime::Event& event) {
    const auto* button = dynamic_cast<const zobolegs::VisualObject*>(event.target());
    if (!button) return;
    const std::string& name = button->name();
    if (name == NEXT)
        nextPage();
    else if (name == PREV)
        previousPage();
    else if (name == PAUSE_PLAY)
        pauseOrPlay();
    showPageNumber();
}

void ModuleCode::nextPage() {
    if (_iteratie >= PAGES) return;
    // The old narration stops before the page number, the frame and the sound list move on.
    if (_moduleTask) _moduleTask->stopTask();
    ++_iteratie;
    if (_graphics) _graphics->gotoAndStop(_iteratie);
    // The new page starts from its beginning, so the button offers a pause again.
    setFrame(PAUSE_PLAY, PAUSE_FRAME);
    if (_iteratie == PAGES) {
        clockPageSetUp(true);
    } else {
        setShown(PAUSE_PLAY, true);
        setShown(CLOCK, false);
        narrateCurrentPage();
    }
    setShown(PREV, true);
}

void ModuleCode::previousPage() {
    if (_iteratie <= 1) return;
    if (_moduleTask) _moduleTask->stopTask();
    // On the final picture _iteratie is still 28, so the first step back only returns to frame 28
    // and sets the clock page up again. A second step goes to page 27.
    if (_graphics && _graphics->currentFrame() == FINAL_PICTURE_FRAME) {
        _graphics->gotoAndStop(PAGES);
    } else {
        --_iteratie;
        if (_graphics) _graphics->gotoAndStop(_iteratie);
        // The clock page hid this button; page 27 has a page after it again.
        setShown(NEXT, true);
    }
    setFrame(PAUSE_PLAY, PAUSE_FRAME);
    if (_iteratie == PAGES) {
        clockPageSetUp(false);
    } else {
        // Undoes what clockPageSetUp switched off, so that the pages turn by themselves again.
        setAutoAdvance(true);
        setShown(CLOCK, false);
        setShown(PAUSE_PLAY, true);
        narrateCurrentPage();
    }
    if (_iteratie == 1) setShown(PREV, false);
}

void ModuleCode::pauseOrPlay() {
    // The button's own frame is the only record of the pause, with no separate flag. That is why
    // page changes put it back to PAUSE_FRAME and narrationStarted reads it.
    if (frameOf(PAUSE_PLAY) == PAUSE_FRAME) {
        setFrame(PAUSE_PLAY, PLAY_FRAME);
        if (_moduleTask) _moduleTask->pauseTask();
    } else {
        setFrame(PAUSE_PLAY, PAUSE_FRAME);
        if (_moduleTask) _moduleTask->resumeTask();
    }
    resumeActivity();
}

// --- The clock ---

void ModuleCode::selecteazaButoane() {
    // Holds the page buttons back until finalInfo, so the child cannot change page during the
    // animation or the closing narration. The clock button is disabled as well, against a second
    // press.
    pauseActivity();
    setFrame(CLOCK, CLOCK_PRESSED);
    if (clockButton_) clockButton_->disable();
    if (!_graphics) return;
    _graphics->gotoAndStop(CLOCK_ANIMATION_FRAME);
    // A new animation clip each time the frame is entered: it plays from its start.
    clockAnimation_ = clip(CLOCK_ANIMATION);
    if (clockAnimation_) listen(*clockAnimation_, CLOCK_STOPPED, &ModuleCode::gataOra);
}

void ModuleCode::gataOra() {
    // Each press listens on the clip it has just found, so the listener is taken off before the
    // pointer is dropped.
    if (clockAnimation_) unlisten(*clockAnimation_, CLOCK_STOPPED, &ModuleCode::gataOra);
    clockAnimation_.reset();
    // The clock can be played again, and the closing narration of the round before is still held
    // here.
    if (closingNarration_) closingNarration_->unload();
    closingNarration_ = AudioObject::create({CLOSING_NARRATION}, true, CLOSING_CHANNEL);
    listen(*closingNarration_, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::finalInfo);
    if (auto* mascot = zobo()) {
        mascot->showSpeakingState();
        closingNarration_->setSoundAnimatedClip(mascot->speakingMouth());
    }
    if (_graphics) _graphics->gotoAndStop(FINAL_PICTURE_FRAME);
}

void ModuleCode::finalInfo() {
    if (closingNarration_)
        unlisten(*closingNarration_, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleCode::finalInfo);
    if (auto* mascot = zobo()) mascot->showWaitingState();
    // Ends the pause begun by selecteazaButoane; the frame stays on the final picture, where the
    // clock and the previous button answer again.
    resumeActivity();
    setFrame(CLOCK, CLOCK_READY);
    if (clockButton_) clockButton_->enable();
}

// --- Unload ---

void ModuleCode::unload() {
    _unload();
    // Left at any moment, the closing narration goes with the screen.
    if (closingNarration_) {
        closingNarration_->unload();
        closingNarration_.reset();
    }
    // Lets go of the remaining sequence, clip and button, so this module no longer keeps them
    // alive.
    watchedNarration_.reset();
    clockAnimation_.reset();
    clockButton_.reset();
}

} // namespace mod_4_1_1
