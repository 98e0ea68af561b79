/*
 * Plays lists of sounds on named channels against a simulated clock and compares the events sent
 * with the sounds really started and ended. Loading takes a turn, so tests call settle() after
 * making objects, and takeEvents() or takeSounds() empties its record so that the next check sees
 * new entries alone. A channel remembers one object, and starting another there stops the
 * remembered one; several tests hang on this entry and on when it is cleared. Times follow from
 * tone.mp3 lasting 1800 ms and short.mp3 200 ms.
 */
#include "game/audio/AudioTestSupport.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/DebugModes.hpp"
#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/MovieClip.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Sequences = AudioGame;

TEST_F(Sequences, PlaysTheListInOrderAndReportsEveryStepThenTheEnd) {
    auto a = make({"tone.mp3", "short.mp3"}, true);
    std::vector<bool> playingWhenHeard;
    for (const auto& type : {AudioObjectEvents::SOUND_COMPLETE, AudioObjectEvents::SEQUENCE_COMPLETE})
        a->addEventListener(type, [&](runtime::Event&) { playingWhenHeard.push_back(a->isPlaying()); });
    EXPECT_EQ(a->currentSoundIndex(), -1);
    EXPECT_EQ(a->currentSoundName(), "");
    // Known before anything is loaded: 1800 + 200.
    EXPECT_EQ(a->allSoundsLength(), 2000);

    // An object made to play on creation still waits for its load, so the start shows up here and
    // not in make().
    settle();
    EXPECT_THAT(takeEvents(), ElementsAre("A OutputObjectLoaded", "A playOutputObject", "A playSound"));
    EXPECT_EQ(AudioChannels::shared().objectOn("mainAudioChannel"), a.get());
    EXPECT_EQ(a->currentSoundName(), "tone.mp3");
    EXPECT_EQ(a->currentSoundLength(), 1800);

    run_.advance(kToneMs);
    EXPECT_THAT(takeEvents(), ElementsAre("A soundComplete 0", "A playSound"));
    run_.advance(kShortMs);
    EXPECT_THAT(takeEvents(), ElementsAre("A soundComplete 1", "A sequenceComplete"));
    // The second file starts in the same millisecond in which the first ends, 1800, so a list
    // plays without a gap.
    EXPECT_THAT(takeSounds(), ElementsAre("0 start mainAudioChannel sound/tone.mp3",
                                          "1800 end mainAudioChannel sound/tone.mp3",
                                          "1800 start mainAudioChannel sound/short.mp3",
                                          "2000 end mainAudioChannel sound/short.mp3"));
    // Between files the object still plays; at the end it already counts as idle.
    EXPECT_THAT(playingWhenHeard, ElementsAre(true, false, false));
    EXPECT_EQ(AudioChannels::shared().objectOn("mainAudioChannel"), nullptr);
    // The index stays on the last sound after the end and does not go back to -1.
    EXPECT_EQ(a->currentSoundIndex(), 1);
}

// Empty files are passed over without "playSound". The one before the first audible sound leaves
// no event at all, while the one after it still reports "soundComplete 2", so that a listener
// counting completions reaches the end of the list.
TEST_F(Sequences, SoundsOfNoBytesAreSkippedSilently) {
    auto a = make({"empty.mp3", "short.mp3", "empty.mp3"});
    settle();
    takeEvents();
    a->play();
    EXPECT_THAT(takeEvents(), ElementsAre("A playOutputObject", "A playSound"));
    EXPECT_EQ(a->currentSoundName(), "short.mp3");
    run_.advance(kShortMs);
    EXPECT_THAT(takeEvents(), ElementsAre("A soundComplete 1", "A soundComplete 2", "A sequenceComplete"));
}

TEST_F(Sequences, AnotherObjectStartingOnTheChannelStopsTheCurrentOneWithoutCompletion) {
    auto a = make({"tone.mp3"}, false, "ceasAudioChannel", "A");
    auto b = make({"short.mp3"}, false, "ceasAudioChannel", "B");
    auto other = make({"short.mp3"}, false, "buttonsAudioChannel", "C");
    settle();
    takeEvents();
    a->play();
    other->play(); // another channel: both play
    run_.advance(100);
    b->play();
    EXPECT_THAT(takeEvents(),
                ElementsAre("A playOutputObject", "A playSound", "C playOutputObject", "C playSound",
                            "A stopOutputObject", "B playOutputObject", "B playSound"));
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(AudioChannels::shared().objectOn("ceasAudioChannel"), b.get());
    // C began at 0 and ends at 200; B began at 100 and ends at 300, hence the order. A was cut off
    // at 100 and must not complete, although its 1800 ms would fall inside this advance.
    run_.advance(kToneMs);
    EXPECT_THAT(takeEvents(), ElementsAre("C soundComplete 0", "C sequenceComplete", "B soundComplete 0",
                                          "B sequenceComplete"));
    EXPECT_THAT(takeSounds(), ::testing::Contains("100 stopped ceasAudioChannel sound/tone.mp3"));
}

TEST_F(Sequences, PauseKeepsThePositionAndPlayContinuesThere) {
    auto a = make({"tone.mp3", "short.mp3"});
    settle();
    takeEvents();
    a->play();
    run_.advance(700);
    a->pause();
    EXPECT_TRUE(a->isPaused());
    EXPECT_DOUBLE_EQ(a->currentSoundPosition(), 700);
    // Time spent paused must not count towards the position.
    run_.advance(5000);
    a->play();
    EXPECT_THAT(takeEvents(), ElementsAre("A playOutputObject", "A playSound", "A pauseOutputObject",
                                          "A resumeOutputObject", "A playSound"));
    EXPECT_FALSE(a->isPaused());
    // The rest of the tone: 1800 - 700. A sound started afresh would still be playing here.
    run_.advance(1100);
    EXPECT_THAT(takeEvents(), ElementsAre("A soundComplete 0", "A playSound"));
    EXPECT_DOUBLE_EQ(a->currentSoundPosition(), 0);
    // Paused, then another object takes the channel: the pause is lost, the next play starts afresh.
    a->pause();
    auto b = make({"short.mp3"}, false, "mainAudioChannel", "B");
    settle();
    // Drops the newest entry alone, because A's pause, recorded before it, belongs to the sequence
    // checked below.
    events.pop_back(); // B's load
    // A paused object still holds its channel, so it gets a stop event here, and with it the kept
    // position goes.
    b->play();
    a->play();
    EXPECT_THAT(takeEvents(),
                ElementsAre("A pauseOutputObject", "A stopOutputObject", "B playOutputObject", "B playSound",
                            "B stopOutputObject", "A playOutputObject", "A playSound"));
    EXPECT_EQ(a->currentSoundIndex(), 0);
}

TEST_F(Sequences, PlayWhilePlayingDoesNothingUnlessARestartIsAsked) {
    auto a = make({"tone.mp3", "short.mp3"});
    settle();
    a->play();
    // Goes 50 ms into the second file, so that the restart is seen to return to the first file and
    // not to the start of the current one.
    run_.advance(kToneMs + 50);
    takeEvents();
    a->play();
    EXPECT_THAT(takeEvents(), IsEmpty());
    a->play(true);
    EXPECT_THAT(takeEvents(), ElementsAre("A stopOutputObject", "A playOutputObject", "A playSound"));
    EXPECT_EQ(a->currentSoundName(), "tone.mp3");
    // Also when an idle object emptied the channel's entry meanwhile.
    auto idle = make({"short.mp3"}, false, "mainAudioChannel", "I");
    idle->stop();
    // The channel no longer names A, so the restart cannot rely on the channel to stop the old
    // sound: A has to stop itself, or the tone would sound twice.
    a->play(true);
    EXPECT_THAT(takeEvents(),
                ElementsAre("I stopOutputObject", "A stopOutputObject", "A playOutputObject", "A playSound"));
}

// The channel's entry and the sounds in play are separate things. Clearing the entry does not
// silence A, and since B then finds no one to stop, the two overlap. Code that calls stop() on an
// object as a precaution has to reckon with this.
TEST_F(Sequences, StopOnAnIdleObjectEmptiesTheChannelsEntryWhateverItNames) {
    auto a = make({"tone.mp3"}, false, "mainAudioChannel", "A");
    auto idle = make({"short.mp3"}, false, "mainAudioChannel", "I");
    auto b = make({"short.mp3"}, false, "mainAudioChannel", "B");
    settle();
    takeEvents();
    a->play();
    idle->stop();
    EXPECT_EQ(AudioChannels::shared().objectOn("mainAudioChannel"), nullptr);
    b->play(); // does not stop A any more: both play
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_THAT(takeEvents(), ElementsAre("A playOutputObject", "A playSound", "I stopOutputObject",
                                          "B playOutputObject", "B playSound"));
}

TEST_F(Sequences, PlaySequenceFromIndexStartsTheChosenSoundAtItsBeginning) {
    auto a = make({"short.mp3", "tone.mp3", "short.mp3"});
    auto b = make({"tone.mp3"}, false, "mainAudioChannel", "B");
    settle();
    // Leaves A paused 300 ms into the tone, the position which the next call to the same index
    // must not take up again.
    a->playSequenceFromIndex(1);
    run_.advance(300);
    a->pause();
    takeEvents();
    takeSounds();
    a->playSequenceFromIndex(1);
    EXPECT_THAT(takeEvents(), ElementsAre("A stopOutputObject", "A playOutputObject", "A playSound"));
    EXPECT_EQ(a->currentSoundIndex(), 1);
    run_.advance(kToneMs);
    // Starting at 300 and ending at 2100 gives the full 1800 ms, so the paused position was
    // dropped. The list then goes on with the sound after the chosen one.
    EXPECT_THAT(takeSounds(), ElementsAre("300 start mainAudioChannel sound/tone.mp3",
                                          "2100 end mainAudioChannel sound/tone.mp3",
                                          "2100 start mainAudioChannel sound/short.mp3"));
    // An idle object started from an index stops the one playing on its channel.
    b->playSequenceFromIndex(0);
    EXPECT_FALSE(a->isPlaying());
    takeEvents();
    // The sound last started, again from its beginning.
    run_.advance(500);
    // Despite its name this does not resume: B is 500 ms into its tone, and the sound is stopped
    // and started again.
    b->continueFromLastSound();
    EXPECT_THAT(takeEvents(), ElementsAre("B stopOutputObject", "B playOutputObject", "B playSound"));
}

TEST_F(Sequences, AnIndexOutOfRangeCompletesAtOnceInTheShippedBuildAndRaisesInDebugBuilds) {
    auto a = make({"short.mp3", "short.mp3"});
    auto playing = make({"tone.mp3"}, false, "mainAudioChannel", "P");
    settle();
    playing->play();
    takeEvents();
    Defaults::DEBUG_MODE = DebugModes::NO_DEBUG;
    // The values just outside the valid range 0 to 1 of a list of two.
    for (const int index : {-1, 2}) {
        a->playSequenceFromIndex(index);
        EXPECT_THAT(takeEvents(), ElementsAre("A soundComplete -1", "A sequenceComplete")) << index;
    }
    // Before any start the last index is -1, so this takes the same path as an index out of range.
    a->continueFromLastSound(); // before any start
    EXPECT_THAT(takeEvents(), ElementsAre("A soundComplete -1", "A sequenceComplete"));
    // A refused index must not touch the channel: the object playing there goes on and keeps its
    // entry.
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_EQ(AudioChannels::shared().objectOn("mainAudioChannel"), playing.get());

    // Both debug modes raise instead of completing, and the empty event list at the end shows that
    // nothing was sent before the error.
    for (const auto& mode : {DebugModes::PLAYER_DEBUG, DebugModes::DISPLAY_TEXT_DEBUG}) {
        Defaults::DEBUG_MODE = mode;
        try {
            a->playSequenceFromIndex(2);
            ADD_FAILURE() << "no error in " << mode;
        } catch (const runtime::Error& error) {
            EXPECT_STREQ(error.what(),
                         "AudioObject.playSequenceFromIndex() error : param_soundIndex este inafara "
                         "domeniului de indecsi din secventa de sunete.");
        }
    }
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Sequences, AListenerThatStopsTheObjectBetweenSoundsEndsTheList) {
    auto a = make({"short.mp3", "tone.mp3"});
    settle();
    takeEvents();
    // The stop comes from inside the completion event, before the next file is started. The object
    // has to look at its state again after sending the event, or the tone would start on a stopped
    // object. No "sequenceComplete" follows, as the list was broken off.
    a->addEventListener(AudioObjectEvents::SOUND_COMPLETE, [&](runtime::Event&) { a->stop(); });
    a->play();
    run_.advance(5000);
    EXPECT_THAT(takeEvents(),
                ElementsAre("A playOutputObject", "A playSound", "A soundComplete 0", "A stopOutputObject"));
    EXPECT_EQ(system.activeCount(), 0u);
}

TEST_F(Sequences, UnloadMidSequenceSilencesTheObjectAndTheChannelNeverCallsItAgain) {
    auto a = make({"tone.mp3", "short.mp3"}, true);
    settle();
    run_.advance(500);
    takeEvents();
    a->unload();
    EXPECT_THAT(takeEvents(), ElementsAre("A unloadOutputObject", "A outputObjectUnloaded"));
    EXPECT_EQ(system.activeCount(), 0u);
    EXPECT_EQ(AudioChannels::shared().objectOn("mainAudioChannel"), nullptr);

    auto b = make({"short.mp3"}, true, "mainAudioChannel", "B");
    settle();
    // Calls on an unloaded object are ignored: they send nothing and do not take the channel from
    // B, whose sequence runs to its end undisturbed.
    a->play();
    a->playSequenceFromIndex(0);
    run_.advance(5000);
    EXPECT_THAT(takeEvents(), ElementsAre("B OutputObjectLoaded", "B playOutputObject", "B playSound",
                                          "B soundComplete 0", "B sequenceComplete"));

    // Never started: only the unload notice.
    auto c = make({"short.mp3"}, false, "mainAudioChannel", "C");
    // Unloaded while its load is still pending, so the load's result must not be reported
    // afterwards.
    c->unload();
    settle();
    EXPECT_THAT(takeEvents(), ElementsAre("C unloadOutputObject"));
}

TEST_F(Sequences, ALetGoSequencePlaysToItsEndAndGoesSilentWithTheScopeThatHolds) {
    auto a = make({"tone.mp3", "short.mp3"}, true);
    // Watches the object without keeping it alive. Once the test lets go, something else has to
    // hold it until the last event and then release it.
    const std::weak_ptr<AudioObject> watchA = a;
    a.reset(); // a one-off: nobody keeps it
    settle();
    run_.advance(kToneMs + kShortMs);
    EXPECT_THAT(takeEvents(),
                ElementsAre("A OutputObjectLoaded", "A playOutputObject", "A playSound", "A soundComplete 0",
                            "A playSound", "A soundComplete 1", "A sequenceComplete"));
    EXPECT_TRUE(watchA.expired()) << "let go once it has ended";

    // A screen's scope holds what is let go on it; when the scope ends the sound is silenced and leaves
    // its channel.
    runtime::OwnerScope screen;
    // Set before B is made, so that B belongs to this scope when the test lets go of it.
    run_.setCurrentScope(&screen);
    auto b = make({"tone.mp3"}, true, "mainAudioChannel", "B");
    settle();
    b.reset();
    // Still sounding after the last pointer here is gone, so the scope is what keeps it.
    EXPECT_EQ(system.activeCount(), 1u);
    screen.end();
    EXPECT_EQ(system.activeCount(), 0u);
    EXPECT_EQ(AudioChannels::shared().objectOn("mainAudioChannel"), nullptr);
    // The scope is a local object, so the run must not keep pointing at it. C then shows that the
    // channel can be used again.
    run_.setCurrentScope(nullptr);
    auto c = make({"short.mp3"}, true, "mainAudioChannel", "C");
    settle();
    EXPECT_TRUE(c->isPlaying());
}

TEST_F(Sequences, TheTalkingClipMovesWithTheSound) {
    auto timeline = std::make_shared<runtime::TimelineDef>();
    timeline->totalFrames = 3;
    // Three labels on three frames, so the current frame tells which label the clip was sent to: 1
    // idle, 2 speaking, 3 the idle label chosen later.
    timeline->labels = {{"stop", 1}, {"play", 2}, {"quiet", 3}};
    auto clip = runtime::MovieClip::create(timeline, nullptr);
    auto a = make({"short.mp3", "short.mp3"});
    a->setSoundAnimatedClip(clip);
    settle();
    a->play();
    EXPECT_EQ(clip->currentFrame(), 2);
    // The clip is placed on the "play" frame and held there; it does not run on through the
    // timeline.
    EXPECT_FALSE(clip->isPlaying());
    a->pause();
    EXPECT_EQ(clip->currentFrame(), 1);
    // Replaces "stop" as the frame for silence. It shows when the list ends, after 2 * 200 ms,
    // since the pause came at position 0.
    a->setClipStaticFrame("quiet");
    a->play();
    run_.advance(2 * kShortMs);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(AudioObjectEventsVocabulary, HoldsItsOwnTypesAndTheOutputObjectTypesOfSounds) {
    for (const auto& type : {"soundComplete", "sequenceComplete", "volumeChanged", "playSound",
                             "outputObjectUnloaded", "createFromLibrary"})
        EXPECT_TRUE(AudioObjectEvents::hasEvent(type)) << type;
    for (const auto& type : {"outputObjectAdded", "outputObjectInputLocked", "enabled", ""})
        EXPECT_FALSE(AudioObjectEvents::hasEvent(type)) << type;
    // Fails when a type is added or dropped, so that the two lists above get looked at again.
    EXPECT_EQ(AudioObjectEvents::getEventsList().size(), 14u);
    // Both classes must use the same strings, or a listener registered under one name would miss
    // events sent under the other.
    EXPECT_EQ(AudioObjectEvents::LOADED, OutputObjectEvents::LOADED);
    EXPECT_EQ(AudioObjectEvents::UNLOADED, OutputObjectEvents::UNLOADED);
}

} // namespace
