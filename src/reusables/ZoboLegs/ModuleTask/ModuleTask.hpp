#pragma once

#include "reusables/ZoboLegs/ModuleTask/ModuleTaskEvent.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/Stage.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

class AudioObject;
class IZoboStates;
class VisualObject;

// A module's spoken task: its sound files played one after the other on "moduleTaskAudioChannel" at
// DEFAULT_VOLUME of Defaults while the mascot speaks. Unless forbidden, an invisible overlay on top of
// the stage (above the menu bar) stops the task at the first press anywhere.
//
// The constructor sends nothing; the task speaks once its files have loaded. "moduleTaskStarted" comes
// only from play() and from setTaskSoundsList to play at once.
class ModuleTask : public runtime::EventDispatcher, public runtime::Owner {
public:
    static inline const std::string CHANNEL = "moduleTaskAudioChannel";
    static inline const std::string NO_MASCOT_NOR_STAGE_ERROR =
        "Constructorul ModuleTask nu poate primi ambii parametrii param_zoboStates si param_stage cu valori "
        "nule, fiind necesar ca cel putin unul dintre acestia sa aiba o valoare nenula.";

    // `mascot` and `stage` may not both be null. The mascot must outlive the task (its module unloads
    // the task first).
    ModuleTask(std::vector<std::string> soundNames, IZoboStates* mascot, runtime::Stage* stage = nullptr,
               bool interruptionAllowed = true);
    ~ModuleTask() override;

    void play();
    void stopTask();
    void pauseTask();
    void resumeTask();
    void setTaskSoundsList(std::vector<std::string> soundNames, bool playAtOnce = true);
    void playNextSound();
    void unload();

    // Milliseconds into the sound now playing or paused; 0 before the first sound, stopped and finished.
    double currentTime() const;
    bool isPlaying() const;
    std::vector<std::string> soundsList() const { return soundsList_; }
    const std::shared_ptr<VisualObject>& interruptVisualObject() const { return interruptVisualObject_; }
    const std::shared_ptr<AudioObject>& audioObject() const { return audioObject_; }

private:
    void makeSequence(bool playAtOnce, bool announceLoad);
    void dropSequence();
    // Puts the mascot in its speaking state with its mouth as the sequence's talking clip.
    void speakThroughMascot();
    void showOverlay(bool visible);
    void onSoundComplete(runtime::Event& event);
    void onSequenceComplete(runtime::Event& event);
    void onStopped(runtime::Event& event);
    void onLoaded(runtime::Event& event);
    void onOverlayPressed(runtime::Event& event);

    std::shared_ptr<AudioObject> audioObject_;
    std::shared_ptr<runtime::MovieClip> interruptClip_;
    std::shared_ptr<VisualObject> interruptVisualObject_;
    std::vector<std::string> soundsList_;
    bool taskInterruptionAllowed_;
    IZoboStates* zoboStates_;
    runtime::Stage* stage_;
};

} // namespace zobolegs
