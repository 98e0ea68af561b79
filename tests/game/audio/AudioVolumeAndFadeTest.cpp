/*
 * Checks how an audio object's volume is set and faded, by noting the time and old value at each
 * change. Fades move in 10 ms ticks of the virtual clock, so a test can predict the number, size
 * and time of the changes by dividing duration by tick. Attaching the recorder after settling
 * keeps start-up out of the counts.
 */
#include "game/audio/AudioTestSupport.hpp"

#include "runtime/core/Error.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace zobolegs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Volume : public AudioGame {
protected:
    // The volume read by each "volumeChanged" listener (the value before the change), with the time.
    void recordVolumeChanges(AudioObject& audio) {
        audio.addEventListener(AudioObjectEvents::VOLUME_CHANGED, [this, &audio](runtime::Event&) {
            changes.push_back({run_.clock().nowMs(), audio.volume()});
        });
    }
    struct Change {
        double atMs;
        double volumeBefore;
    };
    std::vector<Change> changes;
};

TEST_F(Volume, AcceptsZeroToOneAndRejectsAnythingElseUnchanged) {
    auto a = make({"tone.mp3"});
    recordVolumeChanges(*a);
    // NaN is false in every ordered comparison, so a check that only looked for values below 0 or
    // above 1 would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        bool accepted;
    } cases[] = {{0, true}, {1, true}, {0.7, true}, {1.01, false}, {-0.01, false}, {nan, false}};
    for (const auto& c : cases) {
        // Cases build on each other: 0.7 starts from the 1 set before it, and the rejected values
        // after it must all leave 0.7.
        const double before = a->volume();
        changes.clear();
        try {
            a->setVolume(c.value);
            EXPECT_TRUE(c.accepted) << c.value;
            EXPECT_EQ(a->volume(), c.value);
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes[0].volumeBefore, before); // sent before the value takes effect
        } catch (const runtime::Error& error) {
            EXPECT_FALSE(c.accepted) << c.value;
            EXPECT_STREQ(error.what(), "Error in AudioObject.volume set - value out of range (0.0->1.0).");
            EXPECT_EQ(a->volume(), before);
            EXPECT_TRUE(changes.empty());
        }
    }
}

TEST_F(Volume, ReachesThePlayingSound) {
    auto a = make({"short.mp3", "short.mp3"}, true, "backgroundMusic", "A", false, 0.1);
    settle();
    a->setVolume(0.4);
    // Exactly one sound's length, so the first ends and the second starts at 200 ms; the volume is
    // sent once, not again for the second.
    run_.advance(kShortMs);
    EXPECT_THAT(takeSounds(),
                ElementsAre("0 start backgroundMusic sound/short.mp3", "0 volume backgroundMusic 0.4",
                            "200 end backgroundMusic sound/short.mp3",
                            "200 start backgroundMusic sound/short.mp3"));
}

TEST_F(Volume, FadesOutInFifteenTicksAndBackInFifty) {
    auto a = make({"tone.mp3"}, true);
    settle();
    recordVolumeChanges(*a);
    a->fadeOut(150, 0);
    run_.advance(9);
    EXPECT_TRUE(changes.empty());
    run_.advance(1);
    // One tick of fifteen: 0.5 drops by about 0.033 to about 0.467.
    EXPECT_NEAR(a->volume(), 0.5 - 0.5 / 15, 1e-12);
    run_.advance(500);
    ASSERT_EQ(changes.size(), 15u);
    EXPECT_DOUBLE_EQ(changes.back().atMs, 150);
    EXPECT_NEAR(a->volume(), 0, 1e-9);
    EXPECT_TRUE(a->isPlaying());
    changes.clear();

    a->fadeIn(500); // back to the volume before the fade-out
    run_.advance(1000);
    ASSERT_EQ(changes.size(), 50u);
    // The fade-in begins at 9 + 1 + 500 = 510 ms, and its steps are 0.5 / 50 = 0.01.
    EXPECT_DOUBLE_EQ(changes.back().atMs, 510 + 500);
    EXPECT_NEAR(changes[1].volumeBefore - changes[0].volumeBefore, 0.01, 1e-9);
    EXPECT_NEAR(a->volume(), 0.5, 1e-9);
}

TEST_F(Volume, FadesOnlyWhilePlayingTowardsAnotherValueAndGoOnAfterAStop) {
    auto a = make({"tone.mp3"});
    settle();
    recordVolumeChanges(*a);
    a->fadeOut(150, 0); // not playing
    a->play();
    a->fadeOut(150, 0.5); // not below the volume
    // The refused fade-outs above must not count as an earlier fade, or this would have a volume
    // to return to.
    a->fadeIn(150);       // no earlier fade-out
    a->fadeIn(150, 0.5);  // not above the volume
    run_.advance(500);
    EXPECT_TRUE(changes.empty());

    a->fadeIn(100, 1);
    run_.advance(30);
    a->stop();
    run_.advance(500);
    // Three ticks ran before the stop and seven after it, each adding 0.05.
    EXPECT_EQ(changes.size(), 10u);
    EXPECT_NEAR(a->volume(), 1, 1e-9);

    // Unload ends a running fade.
    a->play();
    a->fadeOut(100, 0);
    run_.advance(20);
    a->unload();
    changes.clear();
    run_.advance(500);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Volume, AFadeShorterThanATickSetsItsEndAtOnce) {
    auto a = make({"tone.mp3"}, true);
    settle();
    a->fadeOut(5, 0.2);
    EXPECT_NEAR(a->volume(), 0.2, 1e-12);
    // Even a fade-out that finishes at once remembers the volume it left, here 0.5, for this call
    // to restore.
    a->fadeIn(0);
    EXPECT_NEAR(a->volume(), 0.5, 1e-12);
}

} // namespace
