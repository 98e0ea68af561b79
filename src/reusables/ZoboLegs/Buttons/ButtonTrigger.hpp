#pragma once

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"

#include <memory>

namespace runtime {
class Timer;
}

namespace zobolegs {

class Button;

// The hover countdown of one button. Its graphic (BUTTON_TRIGGER_FILENAME of Defaults: frame 1 the first
// countdown picture, frames 2 to TRIGGER_STEPS_COUNT + 1 the following ones, origin top left) is loaded
// into its own container clip directly on the stage, placed once above the button (below it when there
// is no room above) and kept hidden except during the countdown.
//
// It listens to the button's relayed input, so it runs only while the button is enabled and unlocked:
//   SELECT  hover start: waits for the rollover sound to be within TRIGGER_STEPS_COUNT steps of its end,
//           then DELAY_BEFORE_TRIGGER_DISPLAY ms, then shows frames 1.. one per TRIGGER_STEPS_DELAY ms;
//   MOVE    restart of the delay and the countdown (not during the sound wait, not after completion);
//   DESELECT, PRESSED  cancel.
// Events: "buttonTriggerStarted" at every countdown start (restarts included), "buttonTriggerStepped" at
// every step, "buttonTriggerComplete" at the end, after which the button clicks itself. One completion per
// hover: a new countdown needs a cancel and a new hover start.
class ButtonTrigger : public VisualObject {
public:
    ButtonTrigger(ConstructionKey key, Button& button);
    ~ButtonTrigger() override;

    static std::shared_ptr<ButtonTrigger> create(Button& button) { return make<ButtonTrigger>(button); }

    // Only once the graphic is on the stage, while the button's triggerEnabled is true.
    void enable() override;
    void disable() override;

    bool hovering() const { return hovering_; }
    // The frame being shown during a countdown.
    int currentStep() const { return currentStep_; }
    // Whether the delay or the countdown is running.
    bool counting() const;

protected:
    void unloading() override;
    void listenerAdding(const std::string& type) override;
    void listenerAdded(const std::string& type) override;
    void enableIfReady() override;

private:
    static VisualObjectInitializerPtr settingsFor(Button& button, ButtonTrigger* self);
    static bool sendsItself(const std::string& type);
    void place();
    bool buttonTriggerEnabled() const;
    void hook();
    void unhook();

    void onHoverStart(runtime::Event&);
    void onRestart(runtime::Event&);
    void onCancel(runtime::Event&);
    void onSoundWaitOver(runtime::Event&);
    void onCountdownTick(runtime::Event&);
    void onCountdownComplete(runtime::Event&);

    void startDisplayDelay();
    void cancel();
    void showGraphic(bool visible);
    void stopTimers();

    runtime::WeakRef<Button> button_;
    bool hooked_ = false;
    bool hovering_ = false;
    std::shared_ptr<runtime::Timer> soundWait_;
    std::shared_ptr<runtime::Timer> countdown_;
    int currentStep_ = 1;
};

} // namespace zobolegs
