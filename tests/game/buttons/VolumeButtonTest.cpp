/*
 * Drives the volume button of the compiled menu bar with pointer input and a clock advanced by
 * hand, then compares the knob's frame, the volume and the number of sounds started on the music
 * channel. Each test builds its own button on the bar's clip and lets it settle before any input.
 * The music is reached through the button's class and not through one button, so it can be
 * compared across two of them.
 */
#include "game/buttons/MenuBarScene.hpp"

#include "reusables/ZoboLegs/Buttons/VolumeButton.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;

namespace {

class VolumeButtonTest : public MenuBarScene {
protected:
    VolumeButtonPtr makeVolumeButton() {
        return VolumeButton::create(VisualObjectInitializer::create(child(*bar, "volume_button")));
    }
    // The pointer is still over the button afterwards, so presses can follow each other directly.
    void press() {
        run_.input().pointerMove(740, 546);
        run_.input().pointerDown(740, 546);
        run_.input().pointerUp(740, 546);
    }
};

TEST_F(VolumeButtonTest, EachPressStepsOneFrameDownAndWrapsFromSilenceToFullVolume) {
    auto button = makeVolumeButton();
    settle();
    int updates = 0;
    button->addEventListener(VolumeButton::UPDATE_VOLUME, [&](runtime::Event&) { ++updates; });
    const auto knob = button->content();
    EXPECT_EQ(knob->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(button->volume(), 0.1);
    EXPECT_EQ(button->statesClip().get(), knob->getChildByName("states"));

    struct Step {
        int frame;
        double volume;
    };
    // Frame f stands for the volume (f - 1) / 10: frame 11 is 1, frame 2 is 0.1 and frame 1 is 0.
    // A full round takes 11 presses, so these 13 pass the wrap from 1 to 11 twice.
    const std::vector<Step> expected = {{1, 0},   {11, 1},  {10, 0.9}, {9, 0.8}, {8, 0.7}, {7, 0.6}, {6, 0.5},
                                        {5, 0.4}, {4, 0.3}, {3, 0.2},  {2, 0.1}, {1, 0},   {11, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        press();
        EXPECT_EQ(knob->currentFrame(), expected[i].frame);
        EXPECT_NEAR(button->volume(), expected[i].volume, 1e-9);
        EXPECT_NEAR(VolumeButton::volumeLevel(), expected[i].volume, 1e-9);
    }
    EXPECT_EQ(updates, static_cast<int>(expected.size()));

    // A new volume button starts at frame 2 and 0.1 again, over the same music.
    const auto music = VolumeButton::backgroundMusic();
    button->unload();
    auto next = makeVolumeButton();
    EXPECT_EQ(next->content()->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(next->volume(), 0.1);
    EXPECT_EQ(VolumeButton::backgroundMusic(), music);
}

TEST_F(VolumeButtonTest, TheMusicPlaysOnItsChannelAndStartsAgainAtEachEnd) {
    auto button = makeVolumeButton();
    settle();
    const auto music = VolumeButton::backgroundMusic();
    EXPECT_EQ(music->channelName(), "backgroundMusic");
    button->playBackgroundMusic();
    button->playBackgroundMusic();
    EXPECT_EQ(startsOn("backgroundMusic"), 1);
    EXPECT_TRUE(music->isPlaying());

    // The clock stands 10 past the first end here, so one more full length is enough to pass the
    // second end too.
    run_.advance(music->allSoundsLength() + 10);
    EXPECT_EQ(startsOn("backgroundMusic"), 2);
    run_.advance(music->allSoundsLength());
    EXPECT_EQ(startsOn("backgroundMusic"), 3);

    // A fade moves the volume, not the knob; the next press steps from the knob's frame.
    button->fadeOutBackgroundMusic(150, 0);
    run_.advance(200);
    EXPECT_DOUBLE_EQ(button->volume(), 0);
    EXPECT_EQ(button->content()->currentFrame(), 2);
    // The knob is still on frame 2, so this press goes to frame 1, and the one after it wraps to
    // frame 11, volume 1.
    press();
    EXPECT_EQ(button->content()->currentFrame(), 1);
    press();
    EXPECT_DOUBLE_EQ(button->volume(), 1);

    button->stopBackgroundMusic();
    // Longer than the whole music: a restart left pending by the stop would raise the count to 4.
    run_.advance(music->allSoundsLength() + 10);
    EXPECT_EQ(startsOn("backgroundMusic"), 3);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(VolumeButtonTest, TheHoverAutoClickChangesNoVolume) {
    auto button = makeVolumeButton();
    settle();
    int clicks = 0;
    button->addEventListener(InputEvent::CLICK, [&](runtime::Event&) { ++clicks; });
    run_.input().pointerMove(740, 546);
    // Resting on the button without pressing is enough for one CLICK, so the knob must not step on
    // that event alone.
    run_.advance(6500);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->content()->currentFrame(), 2);
}

} // namespace
