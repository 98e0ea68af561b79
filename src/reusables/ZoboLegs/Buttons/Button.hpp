#pragma once

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

class AudioObject;
class ButtonTrigger;

// The clickable element of every screen: a visual object whose state shows on a states clip (frame 1
// out, 2 over, 3 pressed), which may speak a rollover sound, glow while the pointer is over it or after
// it was clicked (only the last clicked member of a group glows), applies the first-tap rule on touch
// targets and carries a hover countdown (ButtonTrigger) that clicks it by itself.
//
// The states clip is the constructor's states clip, else the settings record's visualStyleMC, else the
// content; the looks (alpha, blur, glows) go onto it, the hand cursor onto the content.
//
// Readiness: once the content is on the stage the button makes its trigger (when BUTTON_TRIGGER_ENABLED
// of Defaults is on) and takes no input until the trigger's graphic has arrived; then it sends
// "buttonTriggerEnabled", "enabled" and "buttonTriggerAddedToStage". With the switch off it is ready and
// enabled as soon as its content is on the stage, and "buttonTriggerAddedToStage" never comes. A countdown
// graphic that fails to load leaves the button without a countdown: it is then ready and enabled and
// sends "buttonTriggerAddedToStage" all the same, so that its owners do not wait for ever.
//
// The button's own input listeners (rollover, rollout, press, release, action) are added at readiness,
// before any owner's, so an owner's press handler finds the rollover sound stopped and frame 3 shown.
class Button : public VisualObject {
public:
    static inline const std::string BUTTONS_AUDIO_CHANNEL = "buttonsAudioChannel";
    static inline const std::string SOUND_LOAD_ERROR_LINE =
        "Button.soundLoadError() : Button.rollOverSoundFileName load error";
    static inline const std::string TRIGGER_LOAD_ERROR_LINE =
        "Button : the hover countdown graphics could not be loaded; the button goes on without a countdown";

    Button(ConstructionKey key, VisualObjectInitializerPtr initializer,
           std::shared_ptr<runtime::MovieClip> statesClip = nullptr);
    ~Button() override;

    static std::shared_ptr<Button> create(VisualObjectInitializerPtr initializer,
                                          std::shared_ptr<runtime::MovieClip> statesClip = nullptr) {
        return make<Button>(std::move(initializer), std::move(statesClip));
    }

    // The content clip.
    std::shared_ptr<runtime::MovieClip> visualObject() const { return content(); }
    // The clip that shows the state frames (null while a file's content has not arrived).
    std::shared_ptr<runtime::MovieClip> statesClip() const;

    // --- Frames and modes ---
    bool buttonMode() const { return buttonMode_; }
    // False leaves the states clip's frame alone and sends no "buttonStateChanged".
    void setButtonMode(bool on) { buttonMode_ = on; }
    void setRollOutFrame(int frame) { rollOutFrame_ = frame; }
    void setRollOverFrame(int frame) { rollOverFrame_ = frame; }
    void setMouseDownFrame(int frame) { mouseDownFrame_ = frame; }

    // --- Rollover sound ---
    // A new sound sequence of that one file (relative to the sound folder) on "buttonsAudioChannel" at
    // BUTTON_SOUNDS_DEFAULT_VOLUME, not played on creation; the previous rollover sound is unloaded.
    void setRollOverSoundFileName(const std::string& fileName);
    // Takes the sequence unchanged (its own channel and volume); the previous one is not unloaded.
    void setRollOverSound(std::shared_ptr<AudioObject> sound) { rollOverSound_ = std::move(sound); }
    const std::shared_ptr<AudioObject>& rollOverSound() const { return rollOverSound_; }
    // False keeps the sound silent on rollover and switches the first-tap rule off.
    void setRollOverSoundEnabled(bool on) { rollOverSoundEnabled_ = on; }
    void setStopSoundOnRollOut(bool on) { stopSoundOnRollOut_ = on; }
    // Total length in ms of the rollover sound (loaded so far); 0 without one.
    int rolloverSoundLength() const;

    // --- Glows and groups ---
    bool useScriptedRolloverStyle() const { return useScriptedRolloverStyle_; }
    // Stores the value and takes the rollover glow away at once.
    void setUseScriptedRolloverStyle(bool on);
    // Joins the group of that name (created on first use); an empty name is ignored. A button that joins
    // a second group stays listed in the first.
    void addToGroup(const std::string& groupName);
    const std::string& group() const { return group_; }

    // --- Hover countdown ---
    bool triggerEnabled() const { return triggerEnabled_; }
    // Without effect until the trigger's graphic has arrived; then switches the trigger off or on and
    // sends "buttonTriggerDisabled" or "buttonTriggerEnabled".
    void setTriggerEnabled(bool on);
    const std::shared_ptr<ButtonTrigger>& trigger() const { return trigger_; }
    // The type of the auto-click.
    const std::string& actionType() const { return actionType_; }

    // --- Visual object operations ---
    void enable() override;
    void disable() override;
    void lockInput() override;
    void unlockInput() override;

protected:
    void unloading() override;
    void _addedToStage() override;
    bool readyForEnabling() const override { return ready_; }
    // The first-tap rule, then the usual relay.
    void _visualObjectEventsListener(runtime::Event& event) override;
    // The button's own input listeners, in the order the owners rely on.
    virtual void _addEventsListeners();

private:
    enum class State { RollOver, RollOut, Pressed };

    void onRollOver(runtime::Event&);
    void onRollOut(runtime::Event&);
    void onPressed(runtime::Event&);
    void onReleased(runtime::Event&);
    void onAction(runtime::Event&);
    void onTriggerAdded(runtime::Event&);
    void onTriggerLoadError(runtime::Event&);
    void onTriggerStarted(runtime::Event&);
    void onTriggerStepped(runtime::Event&);
    void onTriggerComplete(runtime::Event&);
    void onStateFrameConstructed(runtime::Event&);
    void onRollOverSoundLoadError(runtime::Event&);

    void showState(State state);
    void applyLook(const std::string& look);
    bool firstTapRuleApplies(const std::string& type) const;
    void stopRelayingTrigger();

    bool buttonMode_ = true;
    int rollOutFrame_ = 1;
    int rollOverFrame_ = 2;
    int mouseDownFrame_ = 3;
    std::shared_ptr<AudioObject> rollOverSound_;
    bool rollOverSoundEnabled_ = true;
    bool stopSoundOnRollOut_ = false;
    bool useScriptedRolloverStyle_ = false;
    std::string group_;
    std::shared_ptr<ButtonTrigger> trigger_;
    bool triggerAdded_ = false;
    bool triggerEnabled_;
    bool ready_ = false;
    std::string actionType_;
    // Every listener added for BUTTON_ACTION_EVENT, the button's own included, in the order added.
    bool firstTapTaken_ = false;
    std::shared_ptr<runtime::MovieClip> statesClip_;
    // The clip whose next frame construction announces the new state.
    std::weak_ptr<runtime::MovieClip> announcingClip_;
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace zobolegs
