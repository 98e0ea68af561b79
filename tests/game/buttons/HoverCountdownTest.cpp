/*
 * Hovers over a button in simulated time and checks when its countdown starts, steps, completes
 * and clicks, and what restarts or ends it. watch() hooks the button up to the log, runFor()
 * advances the clock and samples the graphic, and linesWith() picks out lines to compare. Times in
 * the log are absolute, so each expected line adds its offset to a start value taken just before
 * the hover. settle() comes before the hover, since the countdown has to have arrived.
 */
#include "game/buttons/ButtonScene.hpp"

#include <gmock/gmock.h>

#include <sstream>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

// Writes "<ms> <event>" for the countdown's events and the owner's click and press, and
// "<ms> frame <n>" whenever the countdown graphic is visible on a new frame (sampled every 100 ms).
class HoverCountdownTest : public ButtonScene {
protected:
    // Call this before runFor(), which uses watched_ unchecked. The pointer does not own the
    // button, so the button must outlive those calls; an unloaded one is fine.
    void watch(Button& button) {
        for (const std::string* type :
             {&ButtonEvents::TRIGGER_STARTED, &ButtonEvents::TRIGGER_STEP, &ButtonEvents::TRIGGER_COMPLETE,
              &InputEvent::CLICK, &InputEvent::PRESSED})
            button.addEventListener(*type, [this, type](runtime::Event&) { note(*type); });
        watched_ = &button;
    }
    void note(const std::string& what) {
        std::ostringstream line;
        line << now() << " " << what;
        log.push_back(line.str());
    }
    // Advances in 100 ms steps, noting each new frame of the visible countdown graphic.
    void runFor(double ms) {
        // Time moves in whole steps, so a length that is no multiple of 100 is rounded up: 250
        // advances 300 ms.
        for (double t = 0; t < ms; t += 100) {
            run_.advance(100);
            const auto graphic = watched_->trigger() ? watched_->trigger()->content() : nullptr;
            // Frames count from 1, so 0 can stand for a graphic that is hidden or gone.
            const int frame = graphic && graphic->visible() ? graphic->currentFrame() : 0;
            if (frame != shownFrame_ && frame != 0) note("frame " + std::to_string(frame));
            // Storing 0 while the graphic is hidden is what lets the same frame be noted again
            // when it reappears, as frame 1 does after a restart.
            shownFrame_ = frame;
        }
    }
    // This matches any part of a line: "InputEvent_" finds clicks and presses alike, and "frame"
    // finds every frame line.
    std::vector<std::string> linesWith(const std::string& text) const {
        std::vector<std::string> found;
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

private:
    Button* watched_ = nullptr;
    int shownFrame_ = 0;
};

struct TimingCase {
    std::string sound; // empty: none
    // Both times are milliseconds from the moment the pointer arrives.
    double frameOneAtMs;
    double completeAtMs;
};

class CountdownTiming : public HoverCountdownTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(CountdownTiming, WaitsForTheRolloverSoundThenCountsFiveSteps) {
    const TimingCase& c = GetParam();
    auto button = makeButton();
    if (!c.sound.empty()) button->setRollOverSoundFileName(c.sound);
    settle();
    watch(*button);
    const double start = now();
    pointerTo(340, 340);
    // The extra 2000 ms leave room for a second completion or click to show up, if there were one.
    runFor(c.completeAtMs + 2000);

    std::ostringstream frameOne, complete;
    // The text is built through a stream as in note(), so numbers are formatted the same way on
    // both sides.
    frameOne << start + c.frameOneAtMs << " frame 1";
    complete << start + c.completeAtMs << " buttonTriggerComplete";
    EXPECT_EQ(linesWith("frame 1"), std::vector<std::string>{frameOne.str()});
    EXPECT_EQ(linesWith("buttonTriggerStepped").size(), 5u);
    EXPECT_EQ(linesWith("buttonTriggerComplete"), std::vector<std::string>{complete.str()});
    // The auto-click follows at once; it is a click only, and only one per hover.
    std::ostringstream click;
    click << start + c.completeAtMs << " InputEvent_CLICK";
    EXPECT_EQ(linesWith("InputEvent_"), std::vector<std::string>{click.str()});
    // Frames 1 to 5 are each shown for one step; frame 6 is never seen.
    EXPECT_THAT(linesWith("frame"), ::testing::SizeIs(5));
    EXPECT_FALSE(button->trigger()->content()->visible());
}

// In each case five steps of 1000 ms lie between frame 1 and completion. With the 8000 ms sound
// frame 1 comes at 4000, so completion falls 1000 ms after the sound's end; the 5000 ms sound
// gives 1000 and 6000, the same as no sound.
INSTANTIATE_TEST_SUITE_P(RolloverSounds, CountdownTiming,
                         ::testing::Values(TimingCase{"", 1000, 6000},
                                           TimingCase{"game/buttons/silence-8000ms.mp3", 4000, 9000},
                                           TimingCase{"game/buttons/silence-5000ms.mp3", 1000, 6000}),
                         [](const ::testing::TestParamInfo<TimingCase>& info) {
                             // Test names may not contain the slashes and dots of a path, so the
                             // case's index is used.
                             return info.param.sound.empty() ? std::string("NoSound")
                                                             : "Sound" + std::to_string(info.index);
                         });

TEST_F(HoverCountdownTest, AMoveRestartsTheCountdownWithoutAnnouncingItAgain) {
    auto button = makeButton();
    settle();
    watch(*button);
    const double start = now();
    pointerTo(340, 340);
    runFor(3500);
    pointerTo(345, 345);
    runFor(7000);
    std::ostringstream again, complete;
    // The move at 3500 starts the wait afresh: frame 1 at 3500 + 1000 = 4500, completion five
    // steps later at 9500.
    again << start + 4500 << " frame 1";
    complete << start + 9500 << " buttonTriggerComplete";
    EXPECT_THAT(linesWith("frame 1"), ElementsAre(::testing::_, again.str()));
    EXPECT_EQ(linesWith("buttonTriggerStarted").size(), 1u);
    EXPECT_EQ(linesWith("buttonTriggerComplete"), std::vector<std::string>{complete.str()});
}

TEST_F(HoverCountdownTest, AMoveDuringTheSoundWaitChangesNothing) {
    auto button = makeButton();
    button->setRollOverSoundFileName(kSound8s);
    settle();
    watch(*button);
    const double start = now();
    pointerTo(340, 340);
    runFor(2000);
    // At 2000 ms the countdown is still waiting for the sound, as frame 1 is due at 4000.
    // Completion stays at 9000, where a restart would have shifted it.
    pointerTo(345, 345);
    runFor(8000);
    std::ostringstream complete;
    complete << start + 9000 << " buttonTriggerComplete";
    EXPECT_EQ(linesWith("buttonTriggerComplete"), std::vector<std::string>{complete.str()});
}

TEST_F(HoverCountdownTest, PressLockAndUnloadEachEndTheCountdownWithoutAClick) {
    for (const std::string how : {"press", "lock", "unload"}) {
        SCOPED_TRACE(how);
        // The passes share one log, so lines from the pass before would spoil the checks for
        // absence.
        log.clear();
        auto button = makeButton(how);
        settle();
        watch(*button);
        pointerTo(340, 340);
        // Frame 1 appears at 1000 and frame 2 at 2000, so this stops in the middle of the count.
        runFor(2500);
        ASSERT_TRUE(button->trigger()->content()->visible());
        if (how == "press") run_.input().pointerDown(340, 340);
        if (how == "lock") button->lockInput();
        // The trigger is held before unload() so that it can still be asked afterwards whether it
        // is counting.
        const auto trigger = button->trigger();
        if (how == "unload") button->unload();
        EXPECT_FALSE(trigger->counting());
        runFor(8000);
        EXPECT_TRUE(linesWith("buttonTriggerComplete").empty());
        EXPECT_TRUE(linesWith("InputEvent_CLICK").empty());

        // The next countdown needs the pointer to leave and come back.
        if (how == "lock") button->unlockInput();
        if (how != "unload") {
            // The button is held down until here because releasing over it makes an ordinary
            // click, which the check above must not see.
            if (how == "press") run_.input().pointerUp(340, 340);
            pointerAway();
            pointerTo(340, 340);
            runFor(6000);
            EXPECT_EQ(linesWith("buttonTriggerComplete").size(), 1u);
            button->unload();
        }
        pointerAway();
        // The slot clip outlives unload(), so it is removed by name to clear the spot for the next
        // pass.
        run_.stage().removeChild(*run_.stage().getChildByName(how));
    }
}

TEST_F(HoverCountdownTest, TheGraphicSitsAboveTheButtonOrBelowItWhenThereIsNoRoom) {
    auto high = makeButton("high", 100, 200);
    auto top = makeButton("top", 300, 10);
    settle();
    const auto above = high->trigger()->content();
    const auto below = top->trigger()->content();
    // Both countdowns use the same graphic, so one size serves for both. The button at y 200 has
    // room for it above; the one at y 10 does not, so it goes to the lower edge, 10 + 80 = 90.
    const double w = above->width(), h = above->height();
    EXPECT_DOUBLE_EQ(above->x(), 100 + 40 - w / 2);
    EXPECT_DOUBLE_EQ(above->y(), 200 - h);
    EXPECT_DOUBLE_EQ(below->x(), 300 + 40 - w / 2);
    EXPECT_DOUBLE_EQ(below->y(), 10 + 80);
}

} // namespace
