/*
 * Runs a picture countdown while a button is hovered and reports its progress as events. The
 * graphic's arrival calls place(), which positions it and hooks the button's input; SELECT then
 * leads through an optional sound wait into one repeating timer whose ticks advance the frames.
 * hovering_ marks a hover as used from its start until cancel(), and hooked_ tells whether the
 * input listeners are registered.
 */
#include "reusables/ZoboLegs/Buttons/ButtonTrigger.hpp"

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/time/Timer.hpp"

namespace zobolegs {

namespace {

std::shared_ptr<runtime::DisplayObjectContainer> stageOf(const Button& button) {
    runtime::Stage* stage = nullptr;
    if (const auto clip = button.content()) stage = clip->stage();
    // A button without a clip, or with a clip that is on no stage, falls back to the stage of the
    // current runtime.
    if (!stage) stage = &runtime::Runtime::current().stage();
    return std::static_pointer_cast<runtime::DisplayObjectContainer>(stage->shared());
}

} // namespace

VisualObjectInitializerPtr ButtonTrigger::settingsFor(Button& button, ButtonTrigger* self) {
    auto settings = VisualObjectInitializer::create();
    settings->setContainer(stageOf(button));
    settings->setFileToLoad(Defaults::BUTTON_TRIGGER_FILENAME);
    settings->setShowVisualObjectAfterLoad(false);
    // Runs first among the handlers of the arrival, before the button's own.
    settings->setVisualObjectAddedListener([self](runtime::Event&) { self->place(); });
    return settings;
}

ButtonTrigger::ButtonTrigger(ConstructionKey key, Button& button)
    : VisualObject(key, settingsFor(button, this)), button_(&button) {}

ButtonTrigger::~ButtonTrigger() = default;

bool ButtonTrigger::buttonTriggerEnabled() const {
    const Button* button = button_.get();
    return button && button->triggerEnabled();
}

// --- Placement ---

void ButtonTrigger::place() {
    const auto graphic = content();
    Button* button = button_.get();
    if (!graphic || !button) return;
    graphic->gotoAndStop(1);
    if (const auto buttonClip = button->content(); buttonClip && graphic->parent()) {
        const runtime::Rect b = buttonClip->getBounds(buttonClip->topAncestor());
        const double w = graphic->width();
        const double h = graphic->height();
        // The graphic's container sits at the stage origin, so its coordinates are the stage's.
        graphic->setX(b.x + b.width / 2 - w / 2);
        // With the button's top at 200 and a graphic 50 high, y becomes 150. With the top at 50
        // the result would be 0, which does not count as room, so the graphic goes to the button's
        // lower edge.
        graphic->setY(b.y - h > 0 ? b.y - h : b.y + b.height);
    }
    if (buttonTriggerEnabled()) {
        hook();
        _enabled = true;
    }
}

// --- Enabling ---

void ButtonTrigger::enable() {
    if (!contentAvailable() || !buttonTriggerEnabled() || enabled()) return;
    hook();
    VisualObject::enable();
}

void ButtonTrigger::disable() {
    if (!contentAvailable() || !buttonTriggerEnabled() || !enabled()) return;
    unhook();
    // With the input unhooked, no DESELECT or PRESSED can end a running countdown any more, so it
    // is ended here.
    cancel();
    VisualObject::disable();
}

void ButtonTrigger::enableIfReady() {
    if (buttonTriggerEnabled()) VisualObject::enableIfReady();
}

void ButtonTrigger::hook() {
    Button* button = button_.get();
    // Both place() and enable() call this; the flag keeps the same handlers from being registered
    // twice.
    if (hooked_ || !button) return;
    hooked_ = true;
    listen(*button, InputEvent::SELECT, &ButtonTrigger::onHoverStart);
    listen(*button, InputEvent::DESELECT, &ButtonTrigger::onCancel);
    listen(*button, InputEvent::MOVE, &ButtonTrigger::onRestart);
    listen(*button, InputEvent::PRESSED, &ButtonTrigger::onCancel);
}

void ButtonTrigger::unhook() {
    if (!hooked_) return;
    hooked_ = false;
    Button* button = button_.get();
    if (!button) return;
    unlisten(*button, InputEvent::SELECT, &ButtonTrigger::onHoverStart);
    unlisten(*button, InputEvent::DESELECT, &ButtonTrigger::onCancel);
    unlisten(*button, InputEvent::MOVE, &ButtonTrigger::onRestart);
    unlisten(*button, InputEvent::PRESSED, &ButtonTrigger::onCancel);
}

// --- Hover ---

void ButtonTrigger::onHoverStart(runtime::Event&) {
    Button* button = button_.get();
    if (hovering_ || !enabled() || inputLocked() || !button) return;
    hovering_ = true;
    if (const auto& outer = outerClip(); outer && outer->parent()) outer->parent()->raiseToTop(*outer);
    // The part of the sound that is longer than all steps together: if it lasted 3000 ms and there
    // were 5 steps of 400 ms, the wait would be 1000 ms. At zero or below, the display delay
    // starts at once.
    const int wait =
        button->rolloverSoundLength() - Defaults::TRIGGER_STEPS_COUNT * Defaults::TRIGGER_STEPS_DELAY;
    if (wait > 0) {
        if (soundWait_) soundWait_->stop();
        soundWait_ = std::make_shared<runtime::Timer>(runtime::Runtime::current().scheduler(), wait, 1);
        listen(*soundWait_, runtime::TimerEvent::TIMER_COMPLETE, &ButtonTrigger::onSoundWaitOver);
        soundWait_->start();
    } else {
        startDisplayDelay();
    }
}

void ButtonTrigger::onSoundWaitOver(runtime::Event&) {
    startDisplayDelay();
}

void ButtonTrigger::startDisplayDelay() {
    if (!countdown_) {
        // One timer runs the display delay and then the steps: TRIGGER_STEPS_COUNT + 1 ticks in all.
        countdown_ = std::make_shared<runtime::Timer>(runtime::Runtime::current().scheduler(),
                                                      Defaults::DELAY_BEFORE_TRIGGER_DISPLAY,
                                                      Defaults::TRIGGER_STEPS_COUNT + 1);
        listen(*countdown_, runtime::TimerEvent::TIMER, &ButtonTrigger::onCountdownTick);
        listen(*countdown_, runtime::TimerEvent::TIMER_COMPLETE, &ButtonTrigger::onCountdownComplete);
    }
    // The timer is reused, so its count has to return to zero for onCountdownTick() to recognise
    // the first tick, and its delay has to be set again because that tick switches it to the step
    // delay.
    countdown_->reset();
    countdown_->setDelay(Defaults::DELAY_BEFORE_TRIGGER_DISPLAY);
    countdown_->start();
}

void ButtonTrigger::onCountdownTick(runtime::Event&) {
    const auto graphic = content();
    if (!countdown_ || !graphic) return;
    if (countdown_->currentCount() == 1) {
        dispatchEvent(ButtonEvents::TRIGGER_STARTED);
        // A listener may have cancelled or unloaded meanwhile.
        if (unloaded() || !countdown_ || countdown_->currentCount() != 1) return;
        if (countdown_->running()) countdown_->setDelay(Defaults::TRIGGER_STEPS_DELAY);
        currentStep_ = 1;
        if (const auto& outer = outerClip()) outer->raiseToTop(*graphic);
        graphic->gotoAndStop(currentStep_);
        showGraphic(true);
        return;
    }
    // Tick n shows frame n: were there 5 steps, ticks 2 to 6 would show frames 2 to 6. The frame
    // changes before the event goes out, so a listener reading currentStep() gets the new one.
    ++currentStep_;
    graphic->gotoAndStop(currentStep_);
    dispatchEvent(ButtonEvents::TRIGGER_STEP);
}

void ButtonTrigger::onCountdownComplete(runtime::Event&) {
    // hovering_ stays true here, so a further SELECT starts nothing until cancel() has run.
    showGraphic(false);
    dispatchEvent(ButtonEvents::TRIGGER_COMPLETE);
}

void ButtonTrigger::onRestart(runtime::Event&) {
    // During the sound wait the countdown is not running, so a move leaves that wait alone. A
    // restart repeats the display delay but not the wait.
    if (!countdown_ || !countdown_->running()) return;
    countdown_->stop();
    showGraphic(false);
    startDisplayDelay();
}

void ButtonTrigger::onCancel(runtime::Event&) {
    cancel();
}

void ButtonTrigger::cancel() {
    if (!hovering_) return;
    hovering_ = false;
    stopTimers();
    showGraphic(false);
}

bool ButtonTrigger::counting() const {
    return countdown_ && countdown_->running();
}

void ButtonTrigger::showGraphic(bool visible) {
    if (const auto graphic = content()) graphic->setVisible(visible);
}

void ButtonTrigger::stopTimers() {
    if (soundWait_) soundWait_->stop();
    if (countdown_) countdown_->stop();
}

bool ButtonTrigger::sendsItself(const std::string& type) {
    return type == ButtonEvents::TRIGGER_STARTED || type == ButtonEvents::TRIGGER_STEP ||
           type == ButtonEvents::TRIGGER_COMPLETE;
}

// The countdown's notices are the trigger's own: listening for them needs no clip and is routed nowhere.
void ButtonTrigger::listenerAdding(const std::string& type) {
    if (!sendsItself(type)) VisualObject::listenerAdding(type);
}

void ButtonTrigger::listenerAdded(const std::string& type) {
    if (!sendsItself(type)) VisualObject::listenerAdded(type);
}

void ButtonTrigger::unloading() {
    if (enabled() && hooked_) unhook();
    stopTimers();
    showGraphic(false);
    // With the timers gone, counting() gives false and a late MOVE or tick returns early.
    countdown_.reset();
    soundWait_.reset();
    VisualObject::unloading();
}

} // namespace zobolegs
