#pragma once

#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObjectEvents.hpp"
#include "reusables/ZoboLegs/OutputObjects/OutputObject.hpp"
#include "runtime/core/Lifetime.hpp"
#include "runtime/time/Scheduler.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class MovieClip;
class Sound;
class SoundChannel;
class SoundSystem;
} // namespace runtime

namespace zobolegs {

// A list of MP3 files from the sound folder, played one after another on a named channel (see
// AudioChannels: one object per channel; starting stops the object named there, without completion).
//
// Loading starts in the constructor; each file's completion or failure arrives on a later turn, so the
// creator can add its listeners first. A file that fails to load counts as played: with
// CONTINUE_IF_SOUND_FILE_WAS_NOT_FOUND it reports "soundComplete" and "sequenceComplete".
//
// A start that finds nothing to play (an empty list, only empty or missing files) reports its completion
// on a later turn, never inside the call; a listener that answers such a completion by playing the same
// nothing again (a looping owner) is told so on the debug console instead of being answered, so it stops
// after one round.
//
// A sequence that is playing (or loading to play on creation) runs to its end even when its owner lets
// go of it: it is held by the current scope (Runtime::currentScope(), the screen's), which unloads it
// when it ends. Everything runs on the sound system's scheduler.
class AudioObject : public OutputObject {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    static constexpr int FADE_UPDATE_INTERVAL = 10;
    static inline const std::string DEFAULT_CHANNEL = "mainAudioChannel";
    static constexpr double DEFAULT_VOLUME = 0.5;

    // Only create() builds audio objects.
    AudioObject(ConstructionKey, std::vector<std::string> soundsNamesList, bool playOnCreation,
                std::string channelName, bool restartIfPlaying, double volume);
    // `soundsNamesList`: file names relative to SOUND_FILES_PATH, "/" or "\" as separators. The volume is
    // not checked here (callers pass 0..1).
    static std::shared_ptr<AudioObject> create(std::vector<std::string> soundsNamesList,
                                               bool playOnCreation = true,
                                               std::string channelName = DEFAULT_CHANNEL,
                                               bool restartIfPlaying = false, double volume = DEFAULT_VOLUME);
    ~AudioObject() override;

    // Starts the list, continues a paused object, or (with true) restarts a playing one.
    void play(bool restartIfPlaying = false) override;
    // Plays the list from that sound on, from its beginning. Out of range: completes at once in the
    // shipped build, raises runtime::Error in the debug builds.
    void playSequenceFromIndex(int index);
    // The sound last started plays again from its beginning, and the list goes on from there.
    void continueFromLastSound();
    void pause() override;
    void stop() override;

    // Fades on 10 ms ticks, in int(intervalMs / 10) equal steps through the volume setter. A fade runs
    // only while playing and goes on through pause and stop; only unload ends it early. A new fade of a
    // direction replaces a running one of that direction; one shorter than a tick sets its end at once.
    void fadeOut(int intervalMs, double lowValue);
    // Without a value the target is the volume before the last fade-out (and without one nothing fades).
    void fadeIn(int intervalMs, std::optional<double> highValue = std::nullopt);

    double volume() const { return volume_; }
    // 0..1: sends "volumeChanged", then applies the value; anything else raises runtime::Error.
    void setVolume(double value);

    bool isPlaying() const { return isPlaying_; }
    bool isPaused() const { return isPaused_; }
    // Index of the sound last started, -1 before any (during a failed file's completion too).
    int currentSoundIndex() const { return nextSoundIndex_ - 1; }
    int lastPlayedSoundIndex() const { return currentSoundIndex(); }
    // Name of the sound last started; empty before any.
    std::string currentSoundName() const;
    std::string lastPlayedSoundName() const { return currentSoundName(); }
    // Length in ms of the sound last started, 0 before any; of all the sounds of the list.
    int currentSoundLength() const;
    int allSoundsLength() const;
    // The live position while playing, else the kept position (where the next start begins).
    double currentSoundPosition() const;
    int soundsSequenceLength() const { return static_cast<int>(names_.size()); }
    const std::string& channelName() const { return channelName_; }

    // A talking clip: sent to clipAnimateFrame ("play") and stopped there whenever the object starts or
    // continues, to clipStaticFrame ("stop") when it pauses, stops or ends its list.
    void setSoundAnimatedClip(const std::shared_ptr<runtime::MovieClip>& clip) { talkingClip_ = clip; }
    void setClipAnimateFrame(std::string label) { clipAnimateFrame_ = std::move(label); }
    void setClipStaticFrame(std::string label) { clipStaticFrame_ = std::move(label); }

protected:
    void _loadError(runtime::Event& event) override;
    // Releases the sounds and the fades and silences the object; it is not played again.
    void unloading() override;
    void afterUnloadNotice() override;

private:
    void load();
    void onSoundLoaded(runtime::Event& event);
    void onSoundComplete(runtime::Event& event);
    void nextSound(bool afterCompletion);
    void startSound(runtime::Sound& sound);
    void endOfList();
    void completeNothingPlayed();
    void reportCompletion();
    void stopListeningToPlayback();
    void showTalkingClip(const std::string& label);
    // Held by the current scope while it runs, let go when it rests.
    void holdWhileRunning();
    void letGoWhenResting();
    // A fade in progress: a repeating task of the object's scope.
    struct Fade {
        runtime::TaskId task = 0;
        int ticksLeft = 0;
    };
    void fade(Fade& fade, int intervalMs, double target, bool down);
    void cancelFade(Fade& fade);
    bool stillRun(unsigned run) const { return run == run_ && isPlaying_; }

    std::vector<std::string> names_;
    // The next sound to start; the sound last started is this minus one.
    int nextSoundIndex_ = 0;
    std::weak_ptr<runtime::MovieClip> talkingClip_;
    std::string clipAnimateFrame_ = "play";
    std::string clipStaticFrame_ = "stop";
    // Same order as the names; an entry is dropped (not erased) at unload.
    std::vector<std::shared_ptr<runtime::Sound>> sounds_;
    double volume_;
    bool restartIfPlaying_;
    bool isPlaying_ = false;
    bool isPaused_ = false;
    std::shared_ptr<runtime::SoundChannel> playback_;
    // Where the next sound started begins: set by pause, back to 0 after each start, on stop and at the end.
    double keptPositionMs_ = 0;
    bool playOnCreation_;
    std::string channelName_;
    int loadedSoundsCounter_ = 0;
    Fade fadeOut_;
    Fade fadeIn_;
    std::optional<double> volumeBeforeFadeOut_;

    runtime::ScopeTicket running_;
    bool everStarted_ = false;
    // Counts starts, pauses and stops, so a step interrupted by a listener does not carry on.
    unsigned run_ = 0;
    bool startedInRun_ = false;
    // While the completion of a round that played nothing is being delivered.
    bool deliveringUnplayedCompletion_ = false;
    runtime::TaskId pendingCompletion_ = 0;
};

} // namespace zobolegs
