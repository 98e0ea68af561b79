#include "game/buttons/MenuBarScene.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButton.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtonInitializer.hpp"
#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;

namespace {

class MenuButtonTest : public MenuBarScene {
protected:
    MenuButtonPtr makeSlotButton(int index) {
        const auto clip = slot(index);
        return MenuButton::create(VisualObjectInitializer::create(clip), child(*clip, "states"));
    }
    // A symbol of the bar's library put beside the slot's states clip, as the menu bar does.
    std::shared_ptr<runtime::MovieClip> symbolOn(int index, const std::string& symbol) {
        auto clip = library->instantiateClip(symbol);
        slot(index)->addChild(clip);
        return clip;
    }
    static bool dimmed(const runtime::DisplayObject& clip) {
        return clip.alpha() == 0.8 && !clip.filters().empty();
    }
};

TEST_F(MenuButtonTest, TheSlotsStatesClipShowsTheStateAndTheSymbolFollowsTheButton) {
    auto button = makeSlotButton(1);
    settle();
    const auto states = child(*slot(1), "states");
    int changes = 0;
    button->addEventListener(ButtonEvents::BUTTON_STATE_CHANGED, [&](runtime::Event&) { ++changes; });
    pointerTo(52, 548);
    EXPECT_EQ(states->currentFrame(), 2);
    run_.input().pointerDown(52, 548);
    EXPECT_EQ(states->currentFrame(), 3);
    EXPECT_EQ(changes, 2);
    run_.input().pointerUp(52, 548);
    pointerAway();

    const auto symbol = symbolOn(1, "HomeSymbol");
    button->setSymbolMC(symbol);
    EXPECT_FALSE(dimmed(*symbol));
    // The slot's own looks go onto its states clip, not onto the symbol beside it.
    button->disable();
    EXPECT_TRUE(dimmed(*symbol));
    EXPECT_TRUE(dimmed(*states));
    button->enable();
    EXPECT_FALSE(dimmed(*symbol));
    button->lockInput();
    EXPECT_TRUE(dimmed(*symbol));
    button->disable();
    // Unlocked but disabled: the symbol takes the normal look.
    button->unlockInput();
    EXPECT_FALSE(dimmed(*symbol));
}

TEST_F(MenuButtonTest, ASymbolTakesThePresentStateAndAReplacedOneStopsFollowing) {
    auto button = makeSlotButton(2);
    settle();
    button->disable();
    const auto first = symbolOn(2, "HelpSymbol");
    button->setSymbolMC(first);
    EXPECT_TRUE(dimmed(*first));

    const auto second = symbolOn(2, "VerifySymbol");
    button->setSymbolMC(second);
    EXPECT_TRUE(dimmed(*second));
    // The first symbol's clip stays in the slot with its looks taken off, and no longer follows.
    EXPECT_TRUE(first->parent());
    EXPECT_FALSE(dimmed(*first));
    button->enable();
    button->disable();
    EXPECT_FALSE(dimmed(*first));
    EXPECT_TRUE(dimmed(*second));

    button->unload();
    EXPECT_FALSE(dimmed(*second));
}

TEST(MenuButtonNames, SlotRecordsAndNames) {
    MenuButtonInitializer slotRecord(MenuButtons::HELP, true, false);
    EXPECT_EQ(slotRecord.name, "HelpButton");
    EXPECT_TRUE(slotRecord.enabledAtStart);
    EXPECT_FALSE(slotRecord.enabledAtFinish);
    EXPECT_EQ(MenuButtons::FAKE_BUTTON, "");
    EXPECT_EQ(MenuButtons::VOLUME, "VolumeButton");
    EXPECT_EQ(MenuButtons::REPLAY_TASK, "ReplayTaskButton");
}

} // namespace
