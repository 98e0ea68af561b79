/*
 * Shows a window of choice buttons and holds back the answer until its spoken intro is over.
 * open() loads the file, and onStage() then plays the intro and wraps the named clips as buttons.
 * The intro's end and a tap on the window both lead to enableChoice(); an accepted click goes
 * through buttonClicked() to the owner's callback. The flag buttonsEnabled_ ties these together:
 * it is true just between enableChoice() and the click or close().
 */
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/ChoiceWindow.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/input/InputEvents.hpp"

namespace zobolegs {

ChoiceWindow::ChoiceWindow(std::vector<Choice> choices, OnStage onStage, OnChosen onChosen)
    : choices_(std::move(choices)), onStage_(std::move(onStage)), onChosen_(std::move(onChosen)) {}

ChoiceWindow::~ChoiceWindow() {
    close();
}

void ChoiceWindow::open(const std::string& file, const std::shared_ptr<runtime::MovieClip>& container) {
    close();
    auto settings = VisualObjectInitializer::create();
    settings->setFileToLoad(file);
    settings->setContainer(container);
    window_ = Window::create(settings);
    run_.listen(*window_, OutputObjectEvents::ADDED_TO_STAGE, this, &ChoiceWindow::onStage);
    run_.listen(*window_, OutputObjectEvents::LOAD_ERROR, this, &ChoiceWindow::loadFailed);
}

// Null when there is no window, no content, no child of that name, or a child that is not a
// MovieClip, so callers test the result.
std::shared_ptr<runtime::MovieClip> ChoiceWindow::child(const std::string& name) const {
    const auto content = window_ ? window_->content() : nullptr;
    auto* found = content ? content->getChildByName(name) : nullptr;
    return found ? std::dynamic_pointer_cast<runtime::MovieClip>(found->shared()) : nullptr;
}

void ChoiceWindow::setZoboFrame(int frame) const {
    if (const auto zobo = child("zobo")) zobo->gotoAndStop(frame);
}

void ChoiceWindow::onStage() {
    const std::string intro = onStage_ ? onStage_() : std::string();
    // The owner's callback may have closed this window, and the rest needs it.
    if (!window_) return;
    intro_ = AudioObject::create({intro});
    run_.listen(*intro_, AudioObjectEvents::SEQUENCE_COMPLETE, this, &ChoiceWindow::introEnded);
    if (onIntroStarted_) onIntroStarted_();
    setZoboFrame(1);
    for (const auto& choice : choices_) {
        const auto clip = child(choice.buttonName);
        if (!clip) {
            runtime::debugLog("ChoiceWindow: the window has no " + choice.buttonName);
            // The empty slot keeps positions in step with choices_: if the second of three clips
            // is missing, the third button still sits at index 2 and reports 3.
            buttons_.push_back(nullptr);
            continue;
        }
        auto record = VisualObjectInitializer::create();
        record->setContent(clip);
        auto button = Button::create(record);
        button->setUseHandCursor(true);
        button->setRollOverSoundFileName(choice.rollOverSound);
        if (!buttonsEnabled_) button->disable();
        run_.listen(*button, ButtonEvents::TRIGGER_ADDED_TO_STAGE, this, &ChoiceWindow::triggerReady);
        run_.listen(*button, ButtonEvents::CLICK, this, &ChoiceWindow::buttonClicked);
        window_->addButton(button);
        buttons_.push_back(button);
    }
    if (const auto content = window_->content()) {
        run_.listen(*content, runtime::MouseEvent::CLICK, this, &ChoiceWindow::windowClicked);
        listensToWindowClicks_ = true;
    }
}

void ChoiceWindow::loadFailed() {
    runtime::debugLog("ChoiceWindow: the window could not be shown");
    if (onLoadError_) onLoadError_();
}

void ChoiceWindow::triggerReady(runtime::Event& event) {
    // The button enables itself once its countdown is ready; during the intro it must stay off.
    if (buttonsEnabled_) return;
    for (const auto& button : buttons_)
        if (button && event.currentTarget() == button.get()) button->disable();
}

void ChoiceWindow::introEnded() {
    enableChoice();
}

void ChoiceWindow::windowClicked() {
    if (buttonsEnabled_) return;
    // A tap during the intro only cuts it short.
    if (intro_) intro_->stop();
    enableChoice();
}

// Reached from the intro's end or a tap, whichever comes first; while the choice is open, the flag
// makes a further call do nothing.
void ChoiceWindow::enableChoice() {
    if (buttonsEnabled_ || !window_) return;
    setZoboFrame(2);
    stopListeningToWindowClicks();
    for (const auto& button : buttons_)
        if (button) button->enable();
    buttonsEnabled_ = true;
}

void ChoiceWindow::stopListeningToWindowClicks() {
    if (listensToWindowClicks_ && window_ && window_->content())
        run_.unlisten(*window_->content(), runtime::MouseEvent::CLICK, this, &ChoiceWindow::windowClicked);
    listensToWindowClicks_ = false;
}

void ChoiceWindow::buttonClicked(runtime::Event& event) {
    if (!buttonsEnabled_) return;
    // Zero stands for no match; the button at index 2 gives 3, the numbering button() expects.
    int chosen = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i] && event.currentTarget() == buttons_[i].get()) chosen = static_cast<int>(i) + 1;
    if (!chosen) return;
    stopListeningToWindowClicks();
    // Cleared before the callback, so a second click is dropped by the test at the top.
    buttonsEnabled_ = false;
    setZoboFrame(2);
    if (keepChosenLook_) buttons_[chosen - 1]->setDisabledAlpha(1);
    for (const auto& button : buttons_)
        if (button) button->disable();
    if (onChosen_) onChosen_(chosen);
}

void ChoiceWindow::disable() {
    if (window_) window_->disable();
}

// open() runs this first, so it has to work with nothing open. The click listener goes while
// window_ can still give its content, and clearing buttonsEnabled_ makes the next intro start with
// its buttons off.
void ChoiceWindow::close() {
    stopListeningToWindowClicks();
    if (window_) window_->unload();
    window_.reset();
    buttons_.clear();
    if (intro_) intro_->unload();
    intro_.reset();
    run_.releaseAll();
    buttonsEnabled_ = false;
}

} // namespace zobolegs
