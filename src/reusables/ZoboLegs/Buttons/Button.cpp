/*
 * Turns the input events of a visual object into button behaviour: frames on the states clip,
 * looks, a rollover sound and button events for the owners. _addedToStage makes the countdown
 * trigger or, with the switch off, marks the button ready at once; the trigger's arrival or load
 * failure does so otherwise. Input first passes _visualObjectEventsListener, where the first-tap
 * rule may hold an action back, and then reaches the handlers added by _addEventsListeners. While
 * the pointer is over the button, the trigger's events are relayed and its completion ends in an
 * automatic action.
 */
#include "reusables/ZoboLegs/Buttons/Button.hpp"

#include "reusables/ZoboLegs/Buttons/ButtonEvents.hpp"
#include "reusables/ZoboLegs/Buttons/ButtonGroups.hpp"
#include "reusables/ZoboLegs/Buttons/ButtonTrigger.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectStyle.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"

#include <algorithm>

namespace zobolegs {

Button::Button(ConstructionKey key, VisualObjectInitializerPtr initializer,
               std::shared_ptr<runtime::MovieClip> statesClip)
    : VisualObject(key, initializer), triggerEnabled_(Defaults::BUTTON_TRIGGER_ENABLED) {
    // An explicit states clip wins over the record's visualStyleMC and is also made the target of
    // the looks.
    if (statesClip) {
        statesClip_ = std::move(statesClip);
        setVisualStyleMC(statesClip_);
    } else if (initializer && initializer->visualStyleMC()) {
        // The cast gives null when the style object is not a movie clip; statesClip() then falls
        // back to the content.
        statesClip_ = std::dynamic_pointer_cast<runtime::MovieClip>(initializer->visualStyleMC()->shared());
    }
    setUseHandCursor(true);
    actionType_ = initializer ? initializer->buttonActionEventType() : Defaults::BUTTON_ACTION_EVENT;
}

Button::~Button() = default;

std::shared_ptr<runtime::MovieClip> Button::statesClip() const {
    return statesClip_ ? statesClip_ : content();
}

// --- Rollover sound ---

void Button::setRollOverSoundFileName(const std::string& fileName) {
    // The old sound is unloaded before its pointer is replaced, since the button then no longer
    // has a way to reach it.
    if (rollOverSound_) rollOverSound_->unload();
    rollOverSound_ = AudioObject::create({fileName}, false, BUTTONS_AUDIO_CHANNEL, false,
                                         Defaults::BUTTON_SOUNDS_DEFAULT_VOLUME);
    listen(*rollOverSound_, AudioObjectEvents::LOAD_ERROR, &Button::onRollOverSoundLoadError);
}

void Button::onRollOverSoundLoadError(runtime::Event&) {
    runtime::debugLog(SOUND_LOAD_ERROR_LINE);
}

int Button::rolloverSoundLength() const {
    return rollOverSound_ ? rollOverSound_->allSoundsLength() : 0;
}

// --- Glows and groups ---

void Button::setUseScriptedRolloverStyle(bool on) {
    useScriptedRolloverStyle_ = on;
    applyLook(VisualObjectStyle::DESELECTED);
}

void Button::addToGroup(const std::string& groupName) {
    if (groupName.empty()) return;
    // Only the latest group name is kept, and that is the group onAction resets.
    group_ = groupName;
    ButtonGroups::join(groupName, *this);
}

void Button::applyLook(const std::string& look) {
    if (_visualObjectStyle) _visualObjectStyle->setVisualStyle(look);
}

// --- Readiness ---

void Button::_addedToStage() {
    VisualObject::_addedToStage();
    // A ready handler that unloaded the button leaves nothing to make ready.
    if (unloaded()) return;
    if (Defaults::BUTTON_TRIGGER_ENABLED) {
        // Readiness now waits for one of the two events below; ready_ stays false until then.
        trigger_ = ButtonTrigger::create(*this);
        listen(*trigger_, VisualObjectEvents::ADDED_TO_STAGE, &Button::onTriggerAdded);
        listen(*trigger_, VisualObjectEvents::LOAD_ERROR, &Button::onTriggerLoadError);
    } else {
        // readyForEnabling() reports ready_, so it has to be set before enable().
        ready_ = true;
        enable();
    }
    _addEventsListeners();
    // Keeps the content from running through its frames by itself; from here showState picks the
    // frame.
    if (const auto clip = content()) clip->stop();
}

void Button::_addEventsListeners() {
    addEventListener(InputEvent::SELECT, this, &Button::onRollOver);
    addEventListener(InputEvent::DESELECT, this, &Button::onRollOut);
    addEventListener(InputEvent::PRESSED, this, &Button::onPressed);
    addEventListener(InputEvent::RELEASED, this, &Button::onReleased);
    addEventListener(Defaults::BUTTON_ACTION_EVENT, this, &Button::onAction);
}

void Button::onTriggerAdded(runtime::Event&) {
    if (!trigger_) return;
    unlisten(*trigger_, VisualObjectEvents::ADDED_TO_STAGE, &Button::onTriggerAdded);
    triggerAdded_ = true;
    // The trigger follows triggerEnabled_, which began as the Defaults switch. It is set before
    // the button is enabled, and TRIGGER_ADDED_TO_STAGE goes out last, when the button is ready.
    if (!triggerEnabled_) {
        trigger_->disable();
        dispatchEvent(ButtonEvents::TRIGGER_DISABLED);
    } else {
        trigger_->enable();
        dispatchEvent(ButtonEvents::TRIGGER_ENABLED);
    }
    ready_ = true;
    if (!enabled()) enable();
    dispatchEvent(ButtonEvents::TRIGGER_ADDED_TO_STAGE);
}

// Owners wait for the button's readiness; without its countdown graphic the button would never get
// there, so it goes on without a countdown.
void Button::onTriggerLoadError(runtime::Event&) {
    if (!trigger_) return;
    runtime::debugLog(TRIGGER_LOAD_ERROR_LINE);
    // Moving the pointer out empties trigger_ before the unload, so enable() and the other
    // handlers find no trigger, while the local keeps the object alive to be unloaded.
    // triggerAdded_ stays false, so setTriggerEnabled has no effect afterwards.
    const auto trigger = std::move(trigger_);
    trigger->unload();
    ready_ = true;
    if (!enabled()) enable();
    dispatchEvent(ButtonEvents::TRIGGER_ADDED_TO_STAGE);
}

// --- Own input handling ---

void Button::onRollOver(runtime::Event&) {
    dispatchEvent(ButtonEvents::BUTTON_ROLL_OVER);
    // A sound still playing from an earlier rollover or tap goes on and is not restarted.
    if (rollOverSound_ && rollOverSoundEnabled_ && !rollOverSound_->isPlaying()) rollOverSound_->play();
    if (buttonMode_) showState(State::RollOver);
    // The relay begins with the start event alone; onTriggerStarted adds the step and completion
    // listeners.
    if (triggerEnabled_ && triggerAdded_ && trigger_)
        listen(*trigger_, ButtonEvents::TRIGGER_STARTED, &Button::onTriggerStarted);
    // In button mode showState has done this already; this line serves the case where buttonMode_
    // is off.
    if (useScriptedRolloverStyle_) applyLook(VisualObjectStyle::SELECTED);
}

void Button::onRollOut(runtime::Event&) {
    // Leaving the button forgets a first tap, so the next tap counts as the first again.
    firstTapTaken_ = false;
    dispatchEvent(ButtonEvents::BUTTON_ROLL_OUT);
    if (rollOverSound_ && stopSoundOnRollOut_) rollOverSound_->stop();
    if (buttonMode_) showState(State::RollOut);
    if (triggerEnabled_ && triggerAdded_) stopRelayingTrigger();
    if (useScriptedRolloverStyle_) applyLook(VisualObjectStyle::DESELECTED);
}

void Button::onPressed(runtime::Event&) {
    if (rollOverSound_) rollOverSound_->stop();
    if (buttonMode_) showState(State::Pressed);
}

void Button::onReleased(runtime::Event&) {
    // After a release the button goes back to its over state; the out state waits for the DESELECT
    // event.
    if (buttonMode_) showState(State::RollOver);
}

void Button::onAction(runtime::Event&) {
    firstTapTaken_ = false;
    if (group_.empty()) return;
    // The reset reaches this button too if it is listed, so its own CLICKED look has to come after
    // the loop. With members A, B and C and a click on B, all three are unclicked and then B alone
    // glows.
    for (Button* member : ButtonGroups::members(group_))
        member->applyLook(VisualObjectStyle::UNCLICKED);
    applyLook(VisualObjectStyle::CLICKED);
}

// --- States ---

void Button::showState(State state) {
    // The pressed look does not depend on useScriptedRolloverStyle_, unlike the over and out
    // looks.
    if (state == State::Pressed) {
        applyLook(VisualObjectStyle::PRESSED);
    } else if (useScriptedRolloverStyle_) {
        applyLook(state == State::RollOver ? VisualObjectStyle::SELECTED : VisualObjectStyle::DESELECTED);
    }
    const auto clip = statesClip();
    if (!clip) return;
    // With the default frames, moving on, pressing, releasing and moving off shows 2, 3, 2, 1.
    const int frame = state == State::RollOver  ? rollOverFrame_
                      : state == State::RollOut ? rollOutFrame_
                                                : mouseDownFrame_;
    // The state counts as shown once the clip has built the frame (at once for a new frame, at the next
    // frame cycle when the clip stands on it already).
    if (const auto previous = announcingClip_.lock(); previous && previous != clip)
        unlisten(*previous, runtime::DisplayEvent::FRAME_CONSTRUCTED, &Button::onStateFrameConstructed);
    announcingClip_ = clip;
    // Listening has to come before gotoAndStop, which may build the frame inside the call.
    listen(*clip, runtime::DisplayEvent::FRAME_CONSTRUCTED, &Button::onStateFrameConstructed);
    clip->gotoAndStop(frame);
}

// Answers one construction only, so each awaited state is announced once and later frame cycles
// send nothing.
void Button::onStateFrameConstructed(runtime::Event&) {
    if (const auto clip = announcingClip_.lock())
        unlisten(*clip, runtime::DisplayEvent::FRAME_CONSTRUCTED, &Button::onStateFrameConstructed);
    announcingClip_.reset();
    dispatchEvent(ButtonEvents::BUTTON_STATE_CHANGED);
}

// --- First-tap rule ---

bool Button::firstTapRuleApplies(const std::string& type) const {
    const bool touchTarget =
        Defaults::TARGET_OS == OperatingSystem::ANDROID || Defaults::TARGET_OS == OperatingSystem::IOS;
    // Without an enabled rollover sound there is nothing to hear on a first tap, so the action
    // passes at once, as do event types other than the action.
    return touchTarget && rollOverSound_ && rollOverSoundEnabled_ && type == Defaults::BUTTON_ACTION_EVENT;
}

// Holds back the first action on a touch target and plays the sound in its place. With one owner
// listening, the count is 2: tap one sets firstTapTaken_ and returns, tap two clears it and is
// relayed. With only the button's own listener the count is 1, so the flag stays false and every
// tap just speaks.
void Button::_visualObjectEventsListener(runtime::Event& event) {
    if (firstTapRuleApplies(event.type())) {
        if (!firstTapTaken_) {
            if (!rollOverSound_->isPlaying()) rollOverSound_->play();
            // Only when somebody besides the button acts on the action is a second tap worth waiting for.
            if (listenerCount(Defaults::BUTTON_ACTION_EVENT) != 1) firstTapTaken_ = true;
            return;
        }
        firstTapTaken_ = false;
    }
    VisualObject::_visualObjectEventsListener(event);
}

// --- Trigger relay and auto-click ---

void Button::onTriggerStarted(runtime::Event&) {
    if (!trigger_) return;
    // Step and completion listeners are added per countdown, so the start listener is taken off
    // here and put back by the next rollover.
    unlisten(*trigger_, ButtonEvents::TRIGGER_STARTED, &Button::onTriggerStarted);
    dispatchEvent(ButtonEvents::TRIGGER_STARTED);
    // The event above ran listeners' code, so the pointer is checked again before use.
    if (!trigger_) return;
    listen(*trigger_, ButtonEvents::TRIGGER_STEP, &Button::onTriggerStepped);
    listen(*trigger_, ButtonEvents::TRIGGER_COMPLETE, &Button::onTriggerComplete);
}

void Button::onTriggerStepped(runtime::Event&) {
    dispatchEvent(ButtonEvents::TRIGGER_STEP);
}

void Button::onTriggerComplete(runtime::Event&) {
    if (trigger_) {
        // Taken off before the events below go out, so this countdown cannot be relayed twice.
        unlisten(*trigger_, ButtonEvents::TRIGGER_STEP, &Button::onTriggerStepped);
        unlisten(*trigger_, ButtonEvents::TRIGGER_COMPLETE, &Button::onTriggerComplete);
    }
    dispatchEvent(ButtonEvents::TRIGGER_COMPLETE);
    // The auto-click goes straight to the listeners of the action type: no first-tap rule, no press.
    dispatchEvent(actionType_);
}

// Removes all three listeners because the pointer may leave before the countdown starts or in the
// middle of it.
void Button::stopRelayingTrigger() {
    if (!trigger_) return;
    unlisten(*trigger_, ButtonEvents::TRIGGER_STARTED, &Button::onTriggerStarted);
    unlisten(*trigger_, ButtonEvents::TRIGGER_STEP, &Button::onTriggerStepped);
    unlisten(*trigger_, ButtonEvents::TRIGGER_COMPLETE, &Button::onTriggerComplete);
}

// triggerEnabled_ is the lasting choice; enable, disable, lockInput and unlockInput read it but do
// not change it, so a trigger switched off here stays off when the button is enabled again.
void Button::setTriggerEnabled(bool on) {
    if (!triggerAdded_ || !trigger_) return;
    if (!on) {
        trigger_->disable();
        triggerEnabled_ = false;
        dispatchEvent(ButtonEvents::TRIGGER_DISABLED);
    } else {
        triggerEnabled_ = true;
        trigger_->enable();
        dispatchEvent(ButtonEvents::TRIGGER_ENABLED);
    }
}

// --- State and lifecycle ---

void Button::enable() {
    VisualObject::enable();
    if (triggerEnabled_ && trigger_) trigger_->enable();
}

void Button::disable() {
    VisualObject::disable();
    // Only the trigger is paused and triggerEnabled_ is kept, so a later enable() resumes the
    // countdown feature.
    if (triggerEnabled_ && trigger_) trigger_->disable();
    if (buttonMode_) showState(State::RollOut);
}

void Button::lockInput() {
    VisualObject::lockInput();
    if (triggerEnabled_ && trigger_) trigger_->disable();
    // A locked button may be under the pointer, so it is put back to its out state by hand.
    if (buttonMode_) showState(State::RollOut);
}

void Button::unlockInput() {
    VisualObject::unlockInput();
    if (triggerEnabled_ && trigger_) trigger_->enable();
}

// The sound and the trigger are the button's own additions and are unloaded before the base class
// takes down the visual object itself.
void Button::unloading() {
    if (rollOverSound_) rollOverSound_->unload();
    if (trigger_) trigger_->unload();
    announcingClip_.reset();
    VisualObject::unloading();
}

} // namespace zobolegs
