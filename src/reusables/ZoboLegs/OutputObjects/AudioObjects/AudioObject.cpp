#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/DebugModes.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioChannels.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundChannel.hpp"
#include "runtime/media/SoundEvents.hpp"
#include "runtime/media/SoundSystem.hpp"

namespace zobolegs {

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i ? "," : "") + names[i];
    return text;
}

// Restores a flag when the scope ends, also by an exception.
class FlagScope {
public:
    FlagScope(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = saved_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool saved_;
};

} // namespace

AudioObject::AudioObject(ConstructionKey, std::vector<std::string> soundsNamesList, bool playOnCreation,
                         std::string channelName, bool restartIfPlaying, double volume)
    : names_(std::move(soundsNamesList)), volume_(volume), restartIfPlaying_(restartIfPlaying),
      playOnCreation_(playOnCreation), channelName_(std::move(channelName)) {
    AudioChannels::shared(); // made on the first construction
    OutputObject::_load();
    load();
}

std::shared_ptr<AudioObject> AudioObject::create(std::vector<std::string> soundsNamesList,
                                                 bool playOnCreation, std::string channelName,
                                                 bool restartIfPlaying, double volume) {
    auto object = std::make_shared<AudioObject>(ConstructionKey{}, std::move(soundsNamesList), playOnCreation,
                                                std::move(channelName), restartIfPlaying, volume);
    // A sound made to play at once plays to its end, held or not.
    if (playOnCreation) object->holdWhileRunning();
    return object;
}

AudioObject::~AudioObject() {
    // Only a resting object (or one whose scope ended) is destroyed: the sound system would play a
    // playback out, so it is stopped here. The scope takes the listeners, the fades and the tasks.
    if (playback_) playback_->stop();
    AudioChannels::shared().release(channelName_, *this);
}

void AudioObject::holdWhileRunning() {
    if (running_.held() || unloaded() || !runtime::Runtime::exists()) return;
    // When the holder's scope ends first, the object is let go: dropped by everyone, it is destroyed,
    // which silences it without a notice.
    running_ = runtime::Runtime::current().currentScope().hold(shared_from_this());
}

void AudioObject::letGoWhenResting() {
    running_.release();
}

void AudioObject::load() {
    runtime::SoundSystem& system = AudioChannels::shared().soundSystem();
    sounds_.reserve(names_.size());
    for (const std::string& name : names_) {
        auto sound = system.loadSound(Utils::localFilePath(Defaults::SOUND_FILES_PATH + name));
        listen(*sound, runtime::SoundEvents::COMPLETE, &AudioObject::onSoundLoaded);
        listen(*sound, runtime::SoundEvents::IO_ERROR, &AudioObject::_loadError);
        sounds_.push_back(std::move(sound));
    }
}

void AudioObject::onSoundLoaded(runtime::Event& event) {
    if (++loadedSoundsCounter_ != static_cast<int>(names_.size())) return;
    OutputObject::_loaded(event);
    if (playOnCreation_ && !unloaded()) play(restartIfPlaying_);
    if (!isPlaying_) letGoWhenResting();
}

void AudioObject::_loadError(runtime::Event& event) {
    OutputObject::_loadError(event);
    // A file that is there but cannot be used says why; only a missing one is "not found".
    const auto* error = event.as<runtime::SoundLoadErrorEvent>();
    const std::string what =
        !error || error->reason().empty() || error->fileNotFound() ? "FILE NOT FOUND" : error->reason();
    runtime::debugLog("AudioObject._load error - " + what + " : " + Defaults::SOUND_FILES_PATH +
                      joined(names_));
    if (!Defaults::CONTINUE_IF_SOUND_FILE_WAS_NOT_FOUND || unloaded()) return;
    // Counts as played; the load notice already comes on a turn of its own.
    const FlagScope delivering(deliveringUnplayedCompletion_, true);
    reportCompletion();
}

void AudioObject::play(bool restartIfPlaying) {
    if (unloaded()) return;
    holdWhileRunning();
    AudioChannels& channels = AudioChannels::shared();
    if (isPlaying_) {
        if (restartIfPlaying)
            if (AudioObject* current = channels.objectOn(channelName_)) current->stop();
    } else if (AudioObject* current = channels.objectOn(channelName_); current && current != this) {
        current->stop(); // a paused object still named here is this one, and is continued below
    }
    channels.assign(channelName_, *this);

    if (!isPlaying_) {
        isPlaying_ = true;
        ++run_;
        startedInRun_ = false;
        if (isPaused_) {
            --nextSoundIndex_;
            OutputObject::resume();
        } else {
            nextSoundIndex_ = 0;
            OutputObject::play(restartIfPlaying);
        }
        const unsigned run = run_;
        nextSound(false);
        if (stillRun(run)) showTalkingClip(clipAnimateFrame_);
    } else if (restartIfPlaying) {
        // Still playing: the channel named another object (or none), so this one restarts by itself.
        stop();
        play(restartIfPlaying);
    }
}

void AudioObject::playSequenceFromIndex(int index) {
    if (unloaded()) return;
    holdWhileRunning();
    if (index < 0 || index >= soundsSequenceLength()) {
        if (Defaults::DEBUG_MODE != DebugModes::NO_DEBUG)
            throw runtime::Error("AudioObject.playSequenceFromIndex() error : param_soundIndex este inafara "
                                 "domeniului de indecsi din secventa de sunete.");
        reportCompletion();
        return;
    }
    if (isPlaying_ || isPaused_) stop();
    AudioChannels& channels = AudioChannels::shared();
    if (AudioObject* current = channels.objectOn(channelName_); current && current != this) current->stop();
    channels.assign(channelName_, *this);
    isPlaying_ = true;
    ++run_;
    startedInRun_ = false;
    OutputObject::play(false);
    nextSoundIndex_ = index;
    const unsigned run = run_;
    nextSound(false);
    if (stillRun(run)) showTalkingClip(clipAnimateFrame_);
}

void AudioObject::continueFromLastSound() {
    playSequenceFromIndex(currentSoundIndex());
}

void AudioObject::nextSound(bool afterCompletion) {
    if (!isPlaying_) return;
    const unsigned run = run_;
    bool followsCompletion = afterCompletion;
    for (;;) {
        if (nextSoundIndex_ >= soundsSequenceLength()) {
            endOfList();
            return;
        }
        if (followsCompletion) {
            followsCompletion = false;
            dispatchEvent(AudioObjectEvents::SOUND_COMPLETE);
            // A listener that stopped, paused or restarted the object has taken over.
            if (!stillRun(run)) return;
        }
        isPaused_ = false;
        runtime::Sound* sound = sounds_[static_cast<std::size_t>(nextSoundIndex_)].get();
        if (!sound || sound->bytesTotal() == 0) {
            ++nextSoundIndex_; // skipped silently
            continue;
        }
        startSound(*sound);
        return;
    }
}

void AudioObject::startSound(runtime::Sound& sound) {
    if (pendingCompletion_) {
        scope().cancel(pendingCompletion_);
        pendingCompletion_ = 0;
    }
    stopListeningToPlayback();
    playback_ = sound.play(keptPositionMs_, volume_, channelName_);
    mouth_.follow(playback_, sound.envelope());
    keptPositionMs_ = 0;
    listen(*playback_, runtime::SoundEvents::SOUND_COMPLETE, &AudioObject::onSoundComplete);
    ++nextSoundIndex_;
    startedInRun_ = true;
    everStarted_ = true;
    dispatchEvent(AudioObjectEvents::PLAY_SOUND);
}

void AudioObject::onSoundComplete(runtime::Event&) {
    stopListeningToPlayback();
    nextSound(true);
}

void AudioObject::endOfList() {
    AudioChannels::shared().clear(channelName_);
    isPlaying_ = false;
    keptPositionMs_ = 0;
    showTalkingClip(clipStaticFrame_);
    if (startedInRun_) {
        reportCompletion();
        if (!isPlaying_) letGoWhenResting();
        return;
    }
    // Nothing was played: answering inside this call would let an owner that replays on completion recurse
    // without end (and one that replays the same nothing from such a completion loop for ever).
    if (deliveringUnplayedCompletion_) {
        runtime::debugLog("AudioObject.play() : nothing to play on channel " + channelName_ + " (" +
                          Defaults::SOUND_FILES_PATH + joined(names_) +
                          ") - sequence not repeated, no completion sent");
        return;
    }
    completeNothingPlayed();
}

void AudioObject::completeNothingPlayed() {
    if (pendingCompletion_) return; // one pending answer covers every start before it
    pendingCompletion_ = callLater(0, [this] {
        pendingCompletion_ = 0;
        const FlagScope delivering(deliveringUnplayedCompletion_, true);
        reportCompletion();
        if (!isPlaying_) letGoWhenResting();
    });
}

void AudioObject::reportCompletion() {
    // A listener that lets go of the object leaves it alive to the end of the turn (dispatch rule).
    dispatchEvent(AudioObjectEvents::SOUND_COMPLETE);
    dispatchEvent(AudioObjectEvents::SEQUENCE_COMPLETE);
}

void AudioObject::pause() {
    if (unloaded()) return;
    if (isPlaying_) {
        ++run_;
        isPlaying_ = false;
        stopListeningToPlayback();
        keptPositionMs_ = playback_ ? playback_->positionMs() : 0;
        isPaused_ = true;
        if (playback_) playback_->stop();
        showTalkingClip(clipStaticFrame_);
    }
    letGoWhenResting();
    OutputObject::pause();
}

void AudioObject::stop() {
    if (unloaded()) return;
    ++run_;
    AudioChannels::shared().clear(channelName_);
    isPaused_ = false;
    keptPositionMs_ = 0;
    if (isPlaying_) {
        isPlaying_ = false;
        stopListeningToPlayback();
        if (playback_) playback_->stop();
        showTalkingClip(clipStaticFrame_);
    }
    letGoWhenResting();
    OutputObject::stop();
}

void AudioObject::unloading() {
    // The scope has ended: the load and playback listeners, the fades and the pending answer are gone.
    ++run_;
    pendingCompletion_ = 0;
    fadeOut_ = {};
    fadeIn_ = {};
    running_.release();
    mouth_.rest();
    // The channel stops naming a finished object, so no later start calls it.
    AudioChannels::shared().release(channelName_, *this);
    OutputObject::unloading();
}

void AudioObject::afterUnloadNotice() {
    for (auto& sound : sounds_)
        sound.reset();
    if (!everStarted_) return;
    if (playback_) playback_->stop();
    dispatchEvent(AudioObjectEvents::UNLOADED);
}

void AudioObject::stopListeningToPlayback() {
    if (playback_) unlisten(*playback_, runtime::SoundEvents::SOUND_COMPLETE, &AudioObject::onSoundComplete);
}

void AudioObject::showTalkingClip(const std::string& label) {
    const auto clip = talkingClip_.lock();
    if (!clip) return;
    if (label == clipAnimateFrame_ && mouth_.speak(clip, clipAnimateFrame_, clipStaticFrame_)) return;
    mouth_.rest();
    clip->gotoAndStop(label);
}

std::string AudioObject::currentSoundName() const {
    const int index = currentSoundIndex();
    return index >= 0 && index < soundsSequenceLength() ? names_[static_cast<std::size_t>(index)]
                                                        : std::string();
}

int AudioObject::currentSoundLength() const {
    const int index = currentSoundIndex();
    if (index < 0 || index >= soundsSequenceLength()) return 0;
    const auto& sound = sounds_[static_cast<std::size_t>(index)];
    return sound ? static_cast<int>(sound->lengthMs()) : 0;
}

int AudioObject::allSoundsLength() const {
    double total = 0;
    for (const auto& sound : sounds_)
        if (sound) total += sound->lengthMs();
    return static_cast<int>(total);
}

double AudioObject::currentSoundPosition() const {
    return isPlaying_ && playback_ ? playback_->positionMs() : keptPositionMs_;
}

} // namespace zobolegs
