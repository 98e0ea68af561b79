/*
 * Tests the menu bar across module changes: which symbols, states and names its slots take from a
 * module's button list, how a pressed slot comes back to the module as an event, and how the bar
 * looks after the next list replaces the old one. Most tests load small registered modules and
 * inspect or press the slots by index from 0. Slots stay locked until the module's activity
 * resumes, so a test that needs a reaction speaks the task or resumes the module first. The last
 * test checks the symbol size calculation alone, without a stage.
 */
#include "game/modules/ModuleScene.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Buttons/VolumeButton.hpp"
#include "runtime/core/Error.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class MenuBarTest : public ModuleScene {
protected:
    // Gives null both when the slot has no symbol and when the child of that name is not a movie
    // clip. The shared pointer keeps the clip alive after the bar lets go of it, which a later
    // test relies on.
    std::shared_ptr<runtime::MovieClip> symbolOf(int slot) {
        auto* found = bar().slotButtons()[slot]->content()->getChildByName(WindowMenu::SYMBOL_NAME);
        return found ? std::dynamic_pointer_cast<runtime::MovieClip>(found->shared()) : nullptr;
    }
    std::vector<std::string> clicks;
};

TEST_F(MenuBarTest, SlotsShowTheListsSymbolsAndStatesAndSpeakTheirNames) {
    auto& module = load(tests::Board::NAME);
    const auto& slots = bar().slotButtons();
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(symbolOf(slot)) << "slot " << slot + 1;
    EXPECT_FALSE(symbolOf(4));
    const auto states = std::dynamic_pointer_cast<runtime::MovieClip>(
        slots[0]->content()->getChildByName("states")->shared());
    // The "states" clip serves as the measure of the slot. The larger of the two ratios belongs to
    // the side that binds the symbol, so that one must be 0.6 while the other may be smaller.
    EXPECT_NEAR(std::max(symbolOf(0)->width() / states->width(), symbolOf(0)->height() / states->height()),
                0.6, 1e-9)
        << "a symbol fills 0.6 of its slot on its bound side";
    EXPECT_TRUE(slots[0]->enabled());
    EXPECT_FALSE(slots[2]->enabled()) << "help is listed disabled at start";
    EXPECT_FALSE(slots[4]->enabled()) << "no entry";
    // Locking is separate from enabling: slot 0 is enabled and still locked. speakTask below
    // brings the module to the point where the lock is lifted.
    EXPECT_TRUE(slots[0]->inputLocked()) << "locked until the module resumes";
    EXPECT_EQ(bar().getMenuButtonByName("ReplayTaskButton"), slots[1]);
    EXPECT_EQ(bar().getMenuButtonByName("VerifyButton"), nullptr);
    ASSERT_TRUE(bar().volumeButton());

    speakTask();
    EXPECT_FALSE(slots[0]->inputLocked());
    (void)module;
    // A roll-over speaks the button's name.
    const auto b = slots[0]->content()->getBounds(run_.stage());
    run_.input().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    settle();
    EXPECT_TRUE(std::ranges::any_of(sounds.lines, [](const std::string& line) {
        return line.find("buttonsAudioChannel") != std::string::npos &&
               line.find("common/acasa.mp3") != std::string::npos;
    }));
}

TEST_F(MenuBarTest, APressedSlotReachesTheModuleAsTheClickOfItsButton) {
    load(tests::Board::NAME);
    speakTask();
    // All four clicks are recorded, not just the expected one, so a slot reporting under a wrong
    // name would show up in the list.
    for (const auto* type : {&WindowMenuEvent::HOME_BUTTON_CLICK, &WindowMenuEvent::REPLAY_TASK_BUTTON_CLICK,
                             &WindowMenuEvent::HELP_BUTTON_CLICK, &WindowMenuEvent::BACK_BUTTON_CLICK})
        bar().addEventListener(*type, [this](runtime::Event& e) {
            clicks.push_back(e.type() + " " + e.as<WindowMenuEvent>()->clickedButtonName);
        });
    // Index 2 is the help slot, which starts disabled. Checking it before slot 3 keeps the list
    // empty up to the back click.
    pressSlot(2);
    EXPECT_TRUE(clicks.empty()) << "a disabled slot reports nothing";
    pressSlot(3);
    EXPECT_THAT(clicks, ElementsAre("backButtonClick BackButton"));
    EXPECT_EQ(loader->moduleInitializer()->ownClass.name(), tests::Plain::NAME)
        << "back loads the previous module";
}

TEST_F(MenuBarTest, TheNextListReplacesTheSymbolsAndTheVolumeFollowsTheModule) {
    load(tests::Board::NAME);
    const auto oldSymbol = symbolOf(1);
    // The list is a copy, but its records are shared with the settings. That is why the blanked
    // names can be seen through it after the next module has loaded.
    const auto oldList = loader->moduleInitializer()->menu_buttons();
    ClassRegistry<ModuleInitializer>::add("tests::NoVolume", [] {
        auto settings = std::make_shared<tests::OtherGame>();
        settings->SHOW_VOLUME = false;
        return std::shared_ptr<ModuleInitializer>(settings);
    });
    // The new list fills only the first slot, so the loop below expects slots 1 to 4 to be empty
    // sockets.
    load("tests::NoVolume");
    EXPECT_TRUE(symbolOf(0));
    const auto part = [this](int slot, const char* name) {
        return bar().slotButtons()[slot]->content()->getChildByName(name);
    };
    for (int slot = 1; slot < 5; ++slot) {
        EXPECT_FALSE(symbolOf(slot)) << "slot " << slot + 1;
        EXPECT_FALSE(bar().slotButtons()[slot]->enabled()) << "slot " << slot + 1;
        // An empty socket, drawn as meant: not a dimmed, blurred plate.
        EXPECT_TRUE(part(slot, "empty")->visible() && !part(slot, "states")->visible())
            << "slot " << slot + 1;
        EXPECT_TRUE(bar().slotButtons()[slot]->content()->filters().empty()) << "slot " << slot + 1;
    }
    EXPECT_TRUE(part(0, "states")->visible() && !part(0, "empty")->visible()) << "the named slot";
    EXPECT_FALSE(oldSymbol->parent());
    for (const auto& record : oldList)
        EXPECT_EQ(record->name, "") << "the leaving list's names are blanked";
    EXPECT_FALSE(bar().volumeButton()->outerClip()->visible());
    ClassRegistry<ModuleInitializer>::remove("tests::NoVolume");
}

TEST_F(MenuBarTest, AListOfOnlyEmptySlotsStillLetsTheModuleBeBuilt) {
    ClassRegistry<ModuleInitializer>::add("tests::Empties", [] {
        auto settings = std::make_shared<tests::Plain>();
        settings->addMenuButton("");
        settings->addMenuButton("");
        return std::shared_ptr<ModuleInitializer>(settings);
    });
    // A module with real buttons comes first, so the bar has to go from a filled list to one of
    // empty slots only.
    load(tests::Board::NAME);
    load("tests::Empties");
    EXPECT_EQ(loader->moduleInitializer()->ownClass.name(), "tests::Empties");
    // One for the board and one for the empty list: the second module was really built and did not
    // wait for buttons that never come.
    EXPECT_EQ(constructed.size(), 2u);
    for (const auto& slot : bar().slotButtons())
        EXPECT_FALSE(slot->enabled());
    ClassRegistry<ModuleInitializer>::remove("tests::Empties");
}

} // namespace

namespace {

// Runs the same press twice, with the module's own printing and with the default one. The event
// must be heard in both, so the default action may fail only after the click was reported.
TEST_F(MenuBarTest, ThePrintSlotReportsThePressAndPrintsOnlyWhenTheModuleLetsIt) {
    for (const bool prevent : {true, false}) {
        const std::string name = prevent ? "tests::OwnPrint" : "tests::DefaultPrint";
        ClassRegistry<ModuleInitializer>::add(name, [prevent] {
            auto settings = std::make_shared<tests::Plain>();
            settings->addMenuButton(MenuButtons::PRINT);
            settings->PREVENT_DEFAULT_PRINT_ACTION = prevent;
            return std::shared_ptr<ModuleInitializer>(settings);
        });
        auto& module = load(name);
        // Lifts the input lock; without it the press on slot 0 would not get through.
        module.resumeActivity();
        std::vector<std::string> heard;
        module.addEventListener(WindowMenuEvent::PRINT_BUTTON_CLICK,
                                [&](runtime::Event& e) { heard.push_back(e.type()); });
        if (prevent) {
            pressSlot(0);
        } else {
            // The default action finds no clip to print and throws out of pressSlot. Reaching
            // ADD_FAILURE means it stayed silent.
            try {
                pressSlot(0);
                ADD_FAILURE() << "a module without a clip to print says so";
            } catch (const runtime::Error& e) {
                EXPECT_EQ(e.what(), Module::PRINT_MC_ERROR);
            }
        }
        EXPECT_THAT(heard, ElementsAre("printButtonClick")) << name;
        ClassRegistry<ModuleInitializer>::remove(name);
    }
}

} // namespace

namespace {

TEST(MenuBarSymbolTest, ASymbolIsBoundByWidthOnlyWhenWiderThanTheWholeSlot) {
    struct Case {
        double w, h, width, height;
    };
    // A slot 100 wide and 60 high.
    for (const auto& c : std::vector<Case>{{120, 40, 60, 20}, {80, 80, 36, 36}, {90, 30, 108, 36}}) {
        const auto size = WindowMenu::symbolSize(c.w, c.h, 100, 60);
        EXPECT_DOUBLE_EQ(size.x, c.width) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(size.y, c.height) << c.w << " x " << c.h;
    }
}

} // namespace
