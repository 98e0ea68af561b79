#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/DebugModes.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioChannels.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/media/Sound.hpp"
#include "runtime/media/SoundChannel.hpp"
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

AudioObject::AudioObject(std::vector<std::string> soundsNamesList, bool playOnCreation,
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
    return std::make_shared<AudioObject>(std::move(soundsNamesList), playOnCreation, std::move(channelName),
                                         restartIfPlaying, volume);
}

AudioObject::~AudioObject() {
    // The sound system would play a dropped playback out; an object that is let go is silenced instead.
    if (playback_) {
        stopListeningToPlayback();
        playback_->stop();
    }
    AudioChannels::shared().release(channelName_, *this);
    if (runtime::Scheduler* s = scheduler(); s && pendingCompletion_) s->cancel(pendingCompletion_);
    cancelFade(fadeOut_);
    cancelFade(fadeIn_);
}

void AudioObject::load() {
    runtime::SoundSystem& system = AudioChannels::shared().soundSystem();
    system_ = runtime::WeakRef(&system);
    sounds_.reserve(names_.size());
    for (const std::string& name : names_) {
        auto sound = system.loadSound(Utils::localFilePath(Defaults::SOUND_FILES_PATH + name));
        sound->addEventListener(runtime::SoundEvents::COMPLETE, this, &AudioObject::onSoundLoaded);
        sound->addEventListener(runtime::SoundEvents::IO_ERROR, this, &AudioObject::_loadError);
        sounds_.push_back(std::move(sound));
    }
}

void AudioObject::onSoundLoaded(runtime::Event& event) {
    if (++loadedSoundsCounter_ != static_cast<int>(names_.size())) return;
    const auto self = keepAlive();
    OutputObject::_loaded(event);
    if (playOnCreation_ && !unloaded_) play(restartIfPlaying_);
}

void AudioObject::_loadError(runtime::Event& event) {
    const auto self = keepAlive();
    OutputObject::_loadError(event);
    runtime::debugLog("AudioObject._load error - FILE NOT FOUND : " + Defaults::SOUND_FILES_PATH +
                      joined(names_));
    if (!Defaults::CONTINUE_IF_SOUND_FILE_WAS_NOT_FOUND || unloaded_) return;
    // Counts as played; the load notice already comes on a turn of its own.
    const FlagScope delivering(deliveringUnplayedCompletion_, true);
    reportCompletion();
}

void AudioObject::play(bool restartIfPlaying) {
    if (unloaded_) return;
    const auto self = keepAlive();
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
    if (unloaded_) return;
    const auto self = keepAlive();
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
    if (runtime::Scheduler* s = scheduler(); s && pendingCompletion_) {
        s->cancel(pendingCompletion_);
        pendingCompletion_ = 0;
    }
    stopListeningToPlayback();
    playback_ = sound.play(keptPositionMs_, volume_, channelName_);
    mouth_.follow(playback_, sound.envelope());
    keptPositionMs_ = 0;
    playback_->addEventListener(runtime::SoundEvents::SOUND_COMPLETE, this, &AudioObject::onSoundComplete);
    ++nextSoundIndex_;
    startedInRun_ = true;
    everStarted_ = true;
    dispatchEvent(AudioObjectEvents::PLAY_SOUND);
}

void AudioObject::onSoundComplete(runtime::Event&) {
    const auto self = keepAlive();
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
    runtime::Scheduler* s = scheduler();
    if (!s || pendingCompletion_) return; // one pending answer covers every start before it
    pendingCompletion_ = s->callAfter(0, [weak = weak_from_this(), this] {
        const auto self = weak.lock();
        if (!self) return;
        pendingCompletion_ = 0;
        const FlagScope delivering(deliveringUnplayedCompletion_, true);
        reportCompletion();
    });
}

void AudioObject::reportCompletion() {
    const auto self = keepAlive();
    const runtime::WeakRef<runtime::EventDispatcher> alive(this);
    dispatchEvent(AudioObjectEvents::SOUND_COMPLETE);
    if (alive) dispatchEvent(AudioObjectEvents::SEQUENCE_COMPLETE);
}

void AudioObject::pause() {
    if (unloaded_) return;
    const auto self = keepAlive();
    if (isPlaying_) {
        ++run_;
        isPlaying_ = false;
        stopListeningToPlayback();
        keptPositionMs_ = playback_ ? playback_->positionMs() : 0;
        isPaused_ = true;
        if (playback_) playback_->stop();
        showTalkingClip(clipStaticFrame_);
    }
    OutputObject::pause();
}

void AudioObject::stop() {
    if (unloaded_) return;
    const auto self = keepAlive();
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
    OutputObject::stop();
}

void AudioObject::unload() {
    if (unloaded_) return;
    const auto self = keepAlive();
    unloaded_ = true;
    ++run_;
    keepUntilEndOfTurn();
    // The channel stops naming a finished object, so no later start calls it.
    AudioChannels::shared().release(channelName_, *this);
    OutputObject::unload();
    for (auto& sound : sounds_) {
        if (!sound) continue;
        sound->removeEventListener(runtime::SoundEvents::COMPLETE, this, &AudioObject::onSoundLoaded);
        sound->removeEventListener(runtime::SoundEvents::IO_ERROR, this, &AudioObject::_loadError);
        sound.reset();
    }
    cancelFade(fadeOut_);
    cancelFade(fadeIn_);
    mouth_.rest();
    if (runtime::Scheduler* s = scheduler(); s && pendingCompletion_) s->cancel(pendingCompletion_);
    pendingCompletion_ = 0;
    if (!everStarted_) return;
    stopListeningToPlayback();
    if (playback_) playback_->stop();
    dispatchEvent(AudioObjectEvents::UNLOADED);
}

void AudioObject::stopListeningToPlayback() {
    if (playback_)
        playback_->removeEventListener(runtime::SoundEvents::SOUND_COMPLETE, this,
                                       &AudioObject::onSoundComplete);
}

void AudioObject::showTalkingClip(const std::string& label) {
    const auto clip = talkingClip_.lock();
    if (!clip) return;
    if (label == clipAnimateFrame_ && mouth_.speak(system_, clip, clipAnimateFrame_, clipStaticFrame_)) return;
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

std::shared_ptr<void> AudioObject::keepAlive() {
    return weak_from_this().lock();
}

runtime::Scheduler* AudioObject::scheduler() const {
    runtime::SoundSystem* system = system_.get();
    return system ? &system->scheduler() : nullptr;
}

} // namespace zobolegs
