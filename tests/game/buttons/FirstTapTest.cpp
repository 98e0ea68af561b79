#include "game/buttons/ButtonScene.hpp"

#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;

namespace {

// What the owner heard and whether the rollover sound was playing after each step of a script:
// 't' tap, 'o' pointer out and back in.
struct FirstTapCase {
    std::string target;
    std::string ownerListensFor;
    bool withSound;
    std::string script;
    std::vector<int> actsAfterEachStep;
    std::vector<bool> speakingAfterEachStep;
};

class FirstTapTest : public ButtonScene, public ::testing::WithParamInterface<FirstTapCase> {};

TEST_P(FirstTapTest, TouchTargetsHoldTheFirstTapBack) {
    const FirstTapCase& c = GetParam();
    Defaults::TARGET_OS = c.target;
    auto button = makeButton();
    if (c.withSound) button->setRollOverSoundFileName(kSound8s);
    settle();
    int acts = 0;
    button->addEventListener(c.ownerListensFor, [&](runtime::Event&) { ++acts; });
    pointerTo(340, 340);

    std::vector<int> actsSeen;
    std::vector<bool> speaking;
    for (const char step : c.script) {
        if (step == 't') {
            tap(340, 340);
        } else {
            pointerAway();
            pointerTo(340, 340);
        }
        actsSeen.push_back(acts);
        speaking.push_back(c.withSound && button->rollOverSound()->isPlaying());
    }
    EXPECT_EQ(actsSeen, c.actsAfterEachStep);
    EXPECT_EQ(speaking, c.speakingAfterEachStep);
}

const std::string CLICK = "InputEvent_CLICK";
const std::string PRESSED = "InputEvent_PRESSED";

INSTANTIATE_TEST_SUITE_P(
    Targets, FirstTapTest,
    ::testing::Values(
        // The first tap speaks, the second acts; leaving the button in between starts the pair again.
        FirstTapCase{OperatingSystem::ANDROID, CLICK, true, "ttot", {0, 1, 1, 1}, {true, false, true, true}},
        FirstTapCase{OperatingSystem::IOS, CLICK, true, "tt", {0, 1}, {true, false}},
        // Desktop targets act on every click.
        FirstTapCase{OperatingSystem::WINDOWS, CLICK, true, "tt", {1, 2}, {false, false}},
        FirstTapCase{OperatingSystem::MAC, CLICK, true, "t", {1}, {false}},
        // Without a rollover sound there is nothing to hold back.
        FirstTapCase{OperatingSystem::ANDROID, CLICK, false, "tt", {1, 2}, {false, false}},
        // An owner acting on the press acts at once; the click that follows speaks again.
        FirstTapCase{OperatingSystem::ANDROID, PRESSED, true, "tt", {1, 2}, {true, true}}),
    [](const ::testing::TestParamInfo<FirstTapCase>& info) {
        return std::to_string(info.index) + "_" + (info.param.target == "_IOS_" ? "IOS" : info.param.target);
    });

TEST_F(ButtonScene, WithOnlyItsOwnActionListenerEveryTapSpeaksAndNoneActs) {
    Defaults::TARGET_OS = OperatingSystem::ANDROID;
    auto button = makeButton();
    button->setRollOverSoundFileName(kSound8s);
    button->addToGroup("options");
    settle();
    // Listeners of other types do not count as action listeners.
    button->addEventListener(PRESSED, [](runtime::Event&) {});
    const auto& glow = Defaults::GLOWS.buttonClicked;
    const auto glows = [&] {
        return std::ranges::count(button->statesClip()->filters(), runtime::Filter(glow)) == 1;
    };

    for (int i = 0; i < 3; ++i) {
        tap(340, 340);
        EXPECT_TRUE(button->rollOverSound()->isPlaying());
    }
    // The button's own action (the group glow) never runs.
    EXPECT_FALSE(glows());

    int acts = 0;
    const auto id = button->addEventListener(CLICK, [&](runtime::Event&) { ++acts; });
    tap(340, 340);
    EXPECT_EQ(acts, 0);
    tap(340, 340);
    EXPECT_EQ(acts, 1);
    EXPECT_TRUE(glows());

    // Once the owner's listener is gone the button is back to speaking only.
    button->removeEventListener(CLICK, id);
    tap(340, 340);
    tap(340, 340);
    EXPECT_EQ(acts, 1);
}

} // namespace
