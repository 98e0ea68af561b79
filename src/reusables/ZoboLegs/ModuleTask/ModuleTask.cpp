/*
 * Speaks a list of sounds as one audio sequence while the mascot talks, and turns what the
 * sequence reports into task events. A sequence is made by makeSequence, is replaced only after
 * dropSequence, and its events come back through the on... handlers, which dispatch to the task's
 * listeners. The overlay, where there is one, is shown while the task speaks and sends a press on
 * it to stopTask. After unload the sequence pointer is null, so the public methods that use it
 * first test unloaded() or the pointer.
 */
#include "reusables/ZoboLegs/ModuleTask/ModuleTask.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Shape.hpp"

namespace zobolegs {

ModuleTask::ModuleTask(std::vector<std::string> soundNames, IZoboStates* mascot, runtime::Stage* stage,
                       bool interruptionAllowed)
    : soundsList_(std::move(soundNames)), taskInterruptionAllowed_(interruptionAllowed), zoboStates_(mascot),
      stage_(stage) {
    // The mascot interface has no stage of its own here, so the cast reaches its visual side and
    // borrows the stage its clip stands on. stage_ stays null when the mascot is no VisualObject,
    // has no content or is not on a stage.
    if (!stage_ && zoboStates_)
        if (const auto* visual = dynamic_cast<const VisualObject*>(zoboStates_))
            if (const auto clip = visual->content()) stage_ = clip->stage();
    // Only the lack of both is refused. With a mascot but no stage the task still speaks, just
    // without an overlay, and showOverlay then does nothing.
    if (!stage_ && !zoboStates_) throw runtime::Error(NO_MASCOT_NOR_STAGE_ERROR);
    if (taskInterruptionAllowed_ && stage_) {
        interruptClip_ = runtime::MovieClip::create();
        interruptClip_->setName("taskInterruption");
        auto cover = runtime::Shape::create();
        cover->graphics().beginFill(0xFFFFFF);
        // Sized once from the stage as it is now.
        cover->graphics().drawRect(0, 0, stage_->stageWidth(), stage_->stageHeight());
        cover->graphics().endFill();
        interruptClip_->addChild(cover);
        interruptClip_->setAlpha(0);
        stage_->addChild(interruptClip_);
    }
    // The first list starts by itself and its loading is not announced; only lists given later to
    // setTaskSoundsList send the loaded event.
    makeSequence(true, false);
    speakThroughMascot();
    if (interruptClip_) {
        auto record = VisualObjectInitializer::create(interruptClip_);
        record->setEnabledAlpha(Defaults::TASK_INTERRUPTION_MC_ALPHA);
        interruptVisualObject_ = VisualObject::create(record);
        listen(*interruptVisualObject_, InputEvent::PRESSED, &ModuleTask::onOverlayPressed);
    }
}

ModuleTask::~ModuleTask() {
    unload();
}

// Assigns over audioObject_, so an earlier sequence must have gone through dropSequence first;
// otherwise its listeners would stay in the scope.
void ModuleTask::makeSequence(bool playAtOnce, bool announceLoad) {
    audioObject_ = AudioObject::create(soundsList_, playAtOnce, CHANNEL, false, Defaults::DEFAULT_VOLUME);
    audioObject_->setVolume(Defaults::DEFAULT_VOLUME);
    listen(*audioObject_, AudioObjectEvents::SEQUENCE_COMPLETE, &ModuleTask::onSequenceComplete);
    listen(*audioObject_, AudioObjectEvents::SOUND_COMPLETE, &ModuleTask::onSoundComplete);
    listen(*audioObject_, AudioObjectEvents::STOP, &ModuleTask::onStopped);
    if (announceLoad) listen(*audioObject_, AudioObjectEvents::LOADED, &ModuleTask::onLoaded);
}

void ModuleTask::dropSequence() {
    if (!audioObject_) return;
    // Moved out of the member first, so code that runs during the unload already finds no
    // sequence. The listeners go before unload too, which keeps a replaced list from being
    // reported as interrupted.
    const auto sequence = std::move(audioObject_);
    scope().unlistenAll(*sequence);
    sequence->unload();
}

void ModuleTask::speakThroughMascot() {
    if (!zoboStates_) return;
    zoboStates_->showSpeakingState();
    // The mouth exists while the mascot speaks; the sequence moves it with each sentence's loudness.
    if (audioObject_) audioObject_->setSoundAnimatedClip(zoboStates_->speakingMouth());
}

void ModuleTask::showOverlay(bool visible) {
    if (!interruptVisualObject_) return;
    if (visible) {
        // Whatever was added since, the overlay stays on top.
        if (stage_ && interruptClip_->parent() == stage_) stage_->raiseToTop(*interruptClip_);
        interruptVisualObject_->show();
    } else {
        interruptVisualObject_->hide();
    }
}

// Differs from resumeTask only in the started event. Module answers that event by pausing its
// activity, so a replay locks the module while resumeTask does not.
void ModuleTask::play() {
    if (unloaded()) return;
    speakThroughMascot();
    audioObject_->play();
    showOverlay(true);
    dispatchEvent(ModuleTaskEvent(ModuleTaskEvent::MODULE_TASK_SOUND_STARTED));
}

void ModuleTask::stopTask() {
    if (unloaded() || !audioObject_ || !audioObject_->isPlaying()) return;
    // Hidden before the stop, because onStopped leaves the overlay alone and tells the listeners:
    // one that starts the task again from there must not have its overlay hidden afterwards.
    showOverlay(false);
    audioObject_->stop();
}

void ModuleTask::pauseTask() {
    if (unloaded() || !audioObject_ || !audioObject_->isPlaying()) return;
    showOverlay(false);
    audioObject_->pause();
}

void ModuleTask::resumeTask() {
    if (unloaded()) return;
    speakThroughMascot();
    audioObject_->play();
    showOverlay(true);
}

// Replaces the list without an interrupted event for the old one. With playAtOnce false the new
// sounds only load, the mascot waits, and play() or resumeTask() starts them later.
void ModuleTask::setTaskSoundsList(std::vector<std::string> soundNames, bool playAtOnce) {
    if (unloaded()) return;
    soundsList_ = std::move(soundNames);
    dropSequence();
    makeSequence(playAtOnce, true);
    if (zoboStates_) {
        // The new sequence knows no mouth clip yet, so speakThroughMascot has to run again after
        // makeSequence.
        if (playAtOnce)
            speakThroughMascot();
        else
            zoboStates_->showWaitingState();
    }
    if (!playAtOnce) return;
    showOverlay(true);
    dispatchEvent(ModuleTaskEvent(ModuleTaskEvent::MODULE_TASK_SOUND_STARTED));
}

void ModuleTask::playNextSound() {
    if (unloaded()) return;
    audioObject_->continueFromLastSound();
    showOverlay(true);
}

double ModuleTask::currentTime() const {
    return audioObject_ ? audioObject_->currentSoundPosition() : 0;
}

bool ModuleTask::isPlaying() const {
    return audioObject_ && audioObject_->isPlaying();
}

void ModuleTask::onSoundComplete(runtime::Event&) {
    ModuleTaskEvent event(ModuleTaskEvent::MODULE_TASK_SOUND_COMPLETE);
    event.lastSoundIndex = audioObject_ ? audioObject_->lastPlayedSoundIndex() : -1;
    dispatchEvent(event);
}

void ModuleTask::onSequenceComplete(runtime::Event&) {
    // Mascot and overlay are settled before the event goes out. A listener that gives the next
    // list at once then keeps its speaking mascot and visible overlay.
    if (zoboStates_) zoboStates_->showWaitingState();
    showOverlay(false);
    dispatchEvent(ModuleTaskEvent(ModuleTaskEvent::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE));
}

void ModuleTask::onStopped(runtime::Event&) {
    if (zoboStates_) zoboStates_->showWaitingState();
    dispatchEvent(ModuleTaskEvent(ModuleTaskEvent::MODULE_TASK_INTERRUPTED));
}

void ModuleTask::onLoaded(runtime::Event&) {
    dispatchEvent(ModuleTaskEvent::MODULE_TASK_SOUNDS_LIST_LOADED);
}

void ModuleTask::onOverlayPressed(runtime::Event&) {
    stopTask();
}

void ModuleTask::unload() {
    // The sequence goes first, so a sound that plays stops without any task event.
    if (audioObject_) scope().unlistenAll(*audioObject_);
    // Lets the second call pass without effect, such as the destructor's after an explicit unload.
    if (!beginUnload(this)) return;
    dropSequence();
    if (interruptVisualObject_) {
        if (interruptClip_ && interruptClip_->parent())
            interruptClip_->parent()->removeChild(*interruptClip_);
        interruptVisualObject_->unload();
        interruptVisualObject_.reset();
    }
    interruptClip_.reset();
}

} // namespace zobolegs
