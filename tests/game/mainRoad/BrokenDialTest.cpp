/*
 * Plays the dial puzzle through simulated pointer and touch input and compares its numerals, glows
 * and sounds at each stage. The shuffle rule is tested alone; the other tests start the module,
 * wait with untilResumed, drag, and then press verify or let the time run out. During play a swap
 * exchanges the numerals two clips show while both clips keep their places, so an index names a
 * place and shownNumerals tells what stands there. In the closing answer the clips themselves
 * move, each to the home of its numeral.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "specialized/mod_2_1_1/DialRules.hpp"
#include "specialized/mod_2_1_1/Initializer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

TEST(DialRulesTest, TheNumeralsAreShuffledAgainUntilNoneStandsOnItsOwnPlace) {
    const std::vector<std::vector<int>> draws = {{1, 2, 4, 5, 7, 8, 10, 11},  // all home
                                                 {2, 1, 5, 4, 8, 7, 10, 11},  // 10 and 11 still home
                                                 {11, 1, 2, 4, 5, 7, 8, 10},  // none home
                                                 {2, 1, 5, 4, 8, 7, 11, 10}}; // never reached
    std::size_t round = 0;
    std::vector<int> numerals = brokendial::correctNumerals();
    // The callback stands in for the random shuffle and deals the lists in turn. The first two
    // have a numeral at home, so a third call is needed; a fourth would still find a list and show
    // up as round 4.
    brokendial::derange(numerals, [&](std::vector<int>& list) { list = draws[round++]; });
    EXPECT_EQ(round, 3u);
    EXPECT_EQ(numerals, draws[2]);
    // placeOf gives a zero-based index into the correct order 1, 2, 4, 5, 7, 8, 10, 11, so 11 is
    // at 7. A numeral that can't be moved gives -1.
    EXPECT_EQ(brokendial::placeOf(11), 7);
    EXPECT_EQ(brokendial::placeOf(3), -1) << "3 belongs to the dial";
}

class BrokenDialTest : public MainRoadScene {
protected:
    mod_2_1_1::ModuleCode& dial() { return moduleAs<mod_2_1_1::ModuleCode>(); }
    std::shared_ptr<runtime::MovieClip> numeral(std::size_t i) { return dial().numeralClips()[i]; }
    // Clip positions are read as coordinates of the module's graphics, while pointer input needs
    // stage coordinates.
    runtime::Point onStage(const runtime::MovieClip& clip) {
        return module().graphics()->localToGlobal({clip.x(), clip.y()});
    }
    runtime::Point home(std::size_t i) { return onStage(*dial().placeClips()[i]); }
    // Picks numeral clip i up at its centre and lets it go at `to` (stage coordinates).
    void drag(std::size_t i, runtime::Point to) {
        const auto from = onStage(*numeral(i));
        run_.input().pointerMove(from.x, from.y);
        run_.input().pointerDown(from.x, from.y);
        // Five even steps, the last exactly on the target: from x 100 to 200 they are 120, 140,
        // 160, 180 and 200. Nothing settles here, so a caller can look at the state right after
        // the release, before the numeral has glided back.
        for (int step = 1; step <= 5; ++step)
            run_.input().pointerMove(from.x + (to.x - from.x) * step / 5,
                                     from.y + (to.y - from.y) * step / 5);
        run_.input().pointerUp(to.x, to.y);
    }
    void dragOnto(std::size_t i, std::size_t j) {
        drag(i, onStage(*numeral(j)));
        // Without this wait the next drag would be refused, because none starts while a numeral is
        // still gliding.
        settle(800); // the return tween
    }
    // The swaps that put every numeral home, leaving out the last `wrongPairs` of them.
    void repair(int leaveWrong = 0) {
        const auto& right = brokendial::correctNumerals();
        std::vector<std::pair<std::size_t, std::size_t>> swaps;
        // A working copy on which the swaps are planned before any is carried out.
        auto shown = dial().shownNumerals();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == right[i]) continue;
            // Places before i are already right, so the numeral is found further on and each swap
            // settles place i for good. With 2, 1, 5, 4, 8, 7, 11, 10 the plan is (0,1), (2,3),
            // (4,5), (6,7). The numeral has to be present, or j would point past the end.
            const auto j =
                static_cast<std::size_t>(std::find(shown.begin(), shown.end(), right[i]) - shown.begin());
            swaps.emplace_back(i, j);
            std::swap(shown[i], shown[j]);
        }
        // Adding leaveWrong on the left avoids an unsigned subtraction that would wrap if there
        // were fewer swaps than that. Leaving out one swap leaves exactly two places wrong.
        for (std::size_t k = 0; k + static_cast<std::size_t>(leaveWrong) < swaps.size(); ++k)
            dragOnto(swaps[k].first, swaps[k].second);
    }
    // Every numeral shown once, every clip at home and a target for every other.
    void expectConsistent() {
        auto shown = dial().shownNumerals();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, brokendial::correctNumerals()) << "no numeral lost or doubled";
        for (std::size_t i = 0; i < 8; ++i) {
            const auto at = onStage(*numeral(i));
            EXPECT_NEAR(at.x, home(i).x, 0.01) << numeral(i)->name();
            EXPECT_NEAR(at.y, home(i).y, 0.01) << numeral(i)->name();
            const auto drag = module().getDraggableObject(numeral(i)->name());
            ASSERT_TRUE(drag);
            // Eight entries with each clip found once means the list is exactly the eight clips,
            // the dragged one included. A drop on its own place must therefore be harmless by
            // other means.
            EXPECT_EQ(drag->dropList().size(), 8u) << numeral(i)->name();
            for (std::size_t j = 0; j < 8; ++j)
                EXPECT_EQ(std::count(drag->dropList().begin(), drag->dropList().end(), numeral(j)), 1)
                    << numeral(i)->name() << " onto " << numeral(j)->name();
        }
    }
    void pressVerify() {
        const auto& slot = loader->windowMenu()->slotButtons()[3];
        const auto b = slot->content()->getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Settles once before looking at the flag, so a pause that only begins with the next step
    // isn't missed. The limit counts time on the run's own clock.
    void untilResumed(double limitMs = 60000) {
        const double end = run_.clock().nowMs() + limitMs;
        do
            settle();
        while (module().paused() && run_.clock().nowMs() < end);
    }
    // Looks at the condition first and gives up silently at the limit, so callers check the
    // awaited state again afterwards.
    void until(const std::function<bool()>& done, double limitMs = 60000) {
        const double end = run_.clock().nowMs() + limitMs;
        while (!done() && run_.clock().nowMs() < end)
            settle();
    }
    std::vector<std::string> mainSounds() const {
        std::vector<std::string> out;
        for (const auto& line : soundsOn("mainAudioChannel"))
            if (line.starts_with("start ")) out.push_back(line.substr(6));
        return out;
    }
    bool played(const std::string& file) const {
        const auto all = mainSounds();
        return std::find(all.begin(), all.end(), file) != all.end();
    }
    // Gives 0 when the clip has no filter, which the tests read as not checked. Otherwise the
    // first filter must be a glow, or std::get throws.
    runtime::Color glow(std::size_t i) {
        const auto& filters = numeral(i)->filters();
        return filters.empty() ? 0 : std::get<runtime::GlowFilter>(filters.front()).color;
    }
    // Returns 0 when there is no such clip, so it can be polled at any moment.
    int ceasFrame() {
        const auto ceas = clip("ceas");
        return ceas ? ceas->currentFrame() : 0;
    }
};

TEST_F(BrokenDialTest, NoNumeralStartsHomeAndADropOnNoOtherNumeralChangesNothing) {
    start("mod_2_1_1::Initializer");
    // Read before the first wait, so the numerals must already be shuffled when start returns.
    EXPECT_TRUE(brokendial::isDerangement(dial().shownNumerals()));
    untilResumed();
    const auto before = dial().shownNumerals();
    const auto twelve = module().graphics()->localToGlobal({clip("ceas")->x(), clip("ceas")->y() - 126});
    // Let go on the fixed 12, on its own place, and far from the dial.
    for (const auto to : {twelve, onStage(*numeral(0)), runtime::Point{700, 120}}) {
        drag(0, to);
        settle(800);
        EXPECT_EQ(dial().shownNumerals(), before);
        expectConsistent();
    }
    // The counter holds swaps, not releases: three drags have ended by now and it is still zero.
    EXPECT_EQ(dial().objectsDropped(), 0);
    sounds.lines.clear();
    pressVerify();
    untilResumed();
    EXPECT_THAT(mainSounds(), ElementsAre("no_input.mp3")) << "no swap yet: nothing to check";
    EXPECT_EQ(glow(0), 0u);
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(BrokenDialTest, ADropOnAnotherNumeralSwapsTheTwoAndNoDragStartsWhileTheNumeralGlidesHome) {
    start("mod_2_1_1::Initializer");
    untilResumed();
    const auto before = dial().shownNumerals();
    // The swap is expected at the release itself, before any time has passed for the glide.
    drag(0, onStage(*numeral(5)));
    EXPECT_EQ(dial().shownNumerals()[0], before[5]);
    EXPECT_EQ(dial().shownNumerals()[5], before[0]);
    EXPECT_EQ(dial().objectsDropped(), 1);
    settle(200);
    EXPECT_TRUE(DraggableObject::busyMode()) << "the dragged numeral is on its way home";

    // A second press while it glides: no drag, nothing moves, nothing is swapped.
    const auto other = onStage(*numeral(2));
    run_.input().pointerMove(other.x, other.y);
    run_.input().pointerDown(other.x, other.y);
    run_.input().pointerMove(other.x + 60, other.y + 40);
    EXPECT_FALSE(module().getDraggableObject(numeral(2)->name())->dragging());
    // Released over another numeral on purpose: had a drag begun, clips 2 and 6 would now be
    // swapped and the counter would be 2.
    run_.input().pointerUp(onStage(*numeral(6)).x, onStage(*numeral(6)).y);
    settle(800);
    EXPECT_EQ(dial().objectsDropped(), 1);
    expectConsistent();

    // Swapped back: two swaps, the dial as it was, and verify checks it.
    dragOnto(5, 0);
    EXPECT_EQ(dial().shownNumerals(), before);
    // The counter goes up even when a swap undoes the last one, so verify runs its check although
    // the dial looks untouched.
    EXPECT_EQ(dial().objectsDropped(), 2);
    expectConsistent();
    pressVerify();
    settle();
    EXPECT_NE(glow(0), 0u) << "the check has begun";
}

TEST_F(BrokenDialTest, WithTwoFingersOnTheDialOnlyTheFirstDragsAndSwaps) {
    start("mod_2_1_1::Initializer");
    untilResumed();
    const auto before = dial().shownNumerals();
    const auto a = onStage(*numeral(0)), b = onStage(*numeral(1)), c = onStage(*numeral(2)),
               d = onStage(*numeral(4));
    // Finger 1 touches first and owns the drag. Finger 2 moves and lifts over numeral 2 while
    // finger 1 is still down, which must neither swap 1 with 2 nor end the first drag.
    run_.input().touchBegin(1, a.x, a.y);
    run_.input().touchBegin(2, b.x, b.y);
    run_.input().touchMove(2, c.x, c.y);
    run_.input().touchMove(1, d.x, d.y);
    run_.input().touchEnd(2, c.x, c.y);
    run_.input().touchEnd(1, d.x, d.y);
    settle(800);
    auto expected = before;
    std::swap(expected[0], expected[4]);
    EXPECT_EQ(dial().shownNumerals(), expected)
        << "the first finger's numeral swapped with where it was let go";
    EXPECT_EQ(dial().objectsDropped(), 1);
    expectConsistent();
}

TEST_F(BrokenDialTest, ARightRepairRingsTheClockPraisesAndRecordsTheGame) {
    start("mod_2_1_1::Initializer");
    untilResumed();
    repair();
    EXPECT_EQ(dial().shownNumerals(), brokendial::correctNumerals());
    sounds.lines.clear();
    pressVerify();
    until([&] { return ceasFrame() == 2; });
    ASSERT_EQ(ceasFrame(), 2) << "the clock rings";
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(glow(i), Defaults::GLOWS.rightAnswer.color) << i;
        EXPECT_FALSE(numeral(i)->visible());
    }
    EXPECT_FALSE(clip("nas")->visible());
    // More than nine means the tenth sound has started: eight checks, one ring and the praise.
    until([&] { return mainSounds().size() > 9; });
    const std::string check = "check_right.mp3";
    EXPECT_THAT(mainSounds(), ElementsAre(check, check, check, check, check, check, check, check,
                                          "d2_21_zc.mp3", ::testing::MatchesRegex("d2_11_c[123]\\.mp3")))
        << "eight checks, the ring, then the praise";
    EXPECT_EQ(ceasFrame(), 1);
    EXPECT_TRUE(numeral(0)->visible() && clip("nas")->visible());
    until([&] { return played("alege.mp3"); });
    EXPECT_TRUE(RewardsSystem::getGameCompleted(2, 1));
    EXPECT_FALSE(played("d2_11_oftat.mp3"));
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(BrokenDialTest, AWrongRepairSighsAndEveryNumeralGlidesToItsPlace) {
    start("mod_2_1_1::Initializer");
    untilResumed();
    repair(1); // the last swap not made: two numerals stay wrong
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < 8; ++i)
        wrong += dial().shownNumerals()[i] != brokendial::correctNumerals()[i];
    ASSERT_EQ(wrong, 2u);
    sounds.lines.clear();
    pressVerify();
    until([&] { return ceasFrame() == 3; });
    ASSERT_EQ(ceasFrame(), 3) << "the clock sighs";
    for (std::size_t i = 0; i < 8; ++i) {
        // The numerals stay unswapped during the check, so each glow can be compared with what its
        // place shows.
        const bool right = dial().shownNumerals()[i] == brokendial::correctNumerals()[i];
        EXPECT_EQ(glow(i), right ? Defaults::GLOWS.rightAnswer.color : Defaults::GLOWS.wrongAnswer.color)
            << i;
    }
    EXPECT_TRUE(played("d2_11_oftat.mp3"));
    until([&] { return played("alege.mp3"); });
    EXPECT_TRUE(played("aparitie2.mp3"));
    for (std::size_t i = 0; i < 8; ++i) {
        // The current frame of a clip is the numeral it shows. A clip showing 11 must end at home
        // 7, whatever its own index is.
        const auto place = home(static_cast<std::size_t>(brokendial::placeOf(numeral(i)->currentFrame())));
        EXPECT_NEAR(onStage(*numeral(i)).x, place.x, 0.01) << "each numeral stands where it belongs";
        EXPECT_NEAR(onStage(*numeral(i)).y, place.y, 0.01);
    }
    EXPECT_FALSE(played("d2_21_zc.mp3"));
    EXPECT_FALSE(RewardsSystem::getGameCompleted(2, 1));
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(BrokenDialTest, TheTimeRunningOutMidDragSendsTheNumeralHomeAndShowsTheAnswer) {
    start("mod_2_1_1::Initializer");
    untilResumed();
    const auto from = onStage(*numeral(3));
    run_.input().pointerMove(from.x, from.y);
    run_.input().pointerDown(from.x, from.y);
    // The pointer stays down from here on, so it's the time-out, not a release, that has to end
    // the drag.
    run_.input().pointerMove(from.x + 80, from.y + 30);
    const auto before = dial().shownNumerals();
    sounds.lines.clear();
    until([&] { return module().paused(); }, 70000);
    settle(800);
    EXPECT_FALSE(module().getDraggableObject(numeral(3)->name())->dragging());
    EXPECT_EQ(dial().shownNumerals(), before);
    expectConsistent();
    // Lifted only after the dial was compared, so the release can't be what sent the numeral home.
    run_.input().pointerUp(from.x, from.y);
    until([&] { return played("alege.mp3"); });
    EXPECT_TRUE(played("aparitie2.mp3"));
    EXPECT_EQ(glow(0), 0u) << "no verification after a time-out";
    const auto place = home(static_cast<std::size_t>(brokendial::placeOf(numeral(0)->currentFrame())));
    EXPECT_NEAR(onStage(*numeral(0)).x, place.x, 0.01);
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

} // namespace
