/*
 * Checks what audio objects do when files of their list are missing, unreadable or empty. A failed
 * load or a start with nothing to play must still be answered with completion events, since
 * callers wait for them, but on a later turn than the call. Music that replays itself on
 * completion is the hard case: answering each replay would go on without end, so the repetition
 * has to be cut off while later starts from outside still work.
 */
#include "game/audio/AudioTestSupport.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using MissingFiles = AudioGame;

// One missing file fails the load of the whole list, so the error names both files. The index is
// -1 because no sound had been started.
TEST_F(MissingFiles, AFileThatFailsToLoadCountsAsPlayedOnALaterTurn) {
    auto a = make({"short.mp3", "missing.mp3"}, true);
    EXPECT_THAT(takeEvents(), IsEmpty());
    settle();
    EXPECT_THAT(takeEvents(),
                ElementsAre("A outputObjectLoadError", "A soundComplete -1", "A sequenceComplete"));
    EXPECT_THAT(debug,
                ElementsAre("AudioObject._load error - FILE NOT FOUND : sound\\short.mp3,missing.mp3"));
    run_.advance(5000);
    EXPECT_THAT(takeEvents(), IsEmpty()); // never loaded, never started by itself
    EXPECT_THAT(takeSounds(), IsEmpty());

    // A later play skips the missing file.
    a->play();
    run_.advance(kShortMs);
    EXPECT_THAT(takeEvents(), ElementsAre("A playOutputObject", "A playSound", "A soundComplete 0",
                                          "A soundComplete 1", "A sequenceComplete"));
}

TEST_F(MissingFiles, AFileThatIsThereButCannotBeReadSaysWhyNotThatItIsMissing) {
    auto a = make({"loop.mp3"}, true);
    settle();
    EXPECT_THAT(debug, ElementsAre("AudioObject._load error - cannot be read (Too many levels of symbolic "
                                   "links) : sound\\loop.mp3"));
}

TEST_F(MissingFiles, WithoutTheContinueSwitchOnlyTheErrorIsReported) {
    Defaults::CONTINUE_IF_SOUND_FILE_WAS_NOT_FOUND = false;
    auto a = make({"missing.mp3"}, true);
    settle();
    EXPECT_THAT(takeEvents(), ElementsAre("A outputObjectLoadError"));
}

// The completion carries the last index of the list: 0 for one name, 1 for two and -1 for the
// empty list. It must not come from inside play(), which is why the first check sees just the
// start.
TEST_F(MissingFiles, AStartThatFindsNothingToPlayCompletesOnALaterTurn) {
    const std::vector<std::vector<std::string>> lists = {{"missing.mp3"}, {"empty.mp3", "missing.mp3"}, {}};
    for (const auto& names : lists) {
        SCOPED_TRACE(names.size());
        auto a = make(names, false);
        settle();
        takeEvents();
        a->play();
        EXPECT_THAT(takeEvents(), ElementsAre("A playOutputObject"));
        EXPECT_FALSE(a->isPlaying());
        EXPECT_EQ(AudioChannels::shared().objectOn("mainAudioChannel"), nullptr);
        settle();
        EXPECT_THAT(takeEvents(), ElementsAre("A soundComplete " + std::to_string(int(names.size()) - 1),
                                              "A sequenceComplete"));
        a->unload();
        takeEvents();
    }
}

// The background music replays itself at each end.
class LoopingMusic : public AudioGame {
protected:
    Audio loop(std::vector<std::string> names, bool playOnCreation) {
        auto music = make(std::move(names), playOnCreation, "backgroundMusic", "M");
        // The listener holds a raw pointer: a shared one would make the object own itself through
        // its own listener and never be released.
        music->addEventListener(AudioObjectEvents::SEQUENCE_COMPLETE,
                                [this, m = music.get()](runtime::Event&) {
                                    ++rounds;
                                    m->play();
                                });
        return music;
    }
    int rounds = 0;
};

TEST_F(LoopingMusic, AMissingFileStopsTheLoopAfterOneRoundAndSaysSo) {
    for (const bool playOnCreation : {true, false}) {
        SCOPED_TRACE(playOnCreation);
        rounds = 0;
        debug.clear();
        auto music = loop({"missing.mp3"}, playOnCreation);
        if (!playOnCreation) music->play();
        run_.advance(10000);
        // Two rounds are allowed because, with playOnCreation, the failed load already completes
        // once before the listener's own play() finds nothing.
        EXPECT_LE(rounds, 2);
        EXPECT_GE(rounds, 1);
        EXPECT_FALSE(music->isPlaying());
        EXPECT_THAT(debug,
                    ::testing::Contains("AudioObject.play() : nothing to play on channel backgroundMusic "
                                        "(sound\\missing.mp3) - sequence not repeated, no completion sent"));
        const int heard = rounds;
        music->play(); // a later start, from outside the loop, is answered again
        run_.advance(0);
        EXPECT_EQ(rounds, heard + 1);
        music->unload();
    }
}

TEST_F(LoopingMusic, APlayableFileLoopsOnAndOn) {
    auto music = loop({"short.mp3", "missing.mp3"}, true);
    settle(); // the missing file's completion starts the loop
    run_.advance(5 * kShortMs);
    // One round comes from the failed load and five from 5 * 200 ms of short.mp3; the missing file
    // adds no time to a round.
    EXPECT_EQ(rounds, 1 + 5);
    EXPECT_TRUE(music->isPlaying());
    // The loop has no end of its own, so it has to be unloaded, which must also free its sound.
    music->unload();
    EXPECT_EQ(system.activeCount(), 0u);
}

} // namespace
