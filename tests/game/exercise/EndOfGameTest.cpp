/*
 * Follows a completed game to its end: the frozen screen, the optional reward or animation, the
 * mascot's options, and the module that a choice loads. The parameterized test goes the whole way,
 * from rightAnswer() to the loader, once for each option. The others stop at the options and check
 * when they are wired and what must come before them. The reward record outlives a single module,
 * so a test that plays the game twice resets it in between. The order of children on the stage
 * matters too, since it decides what covers the options.
 */
#include "game/exercise/ExerciseScene.hpp"

#include "runtime/display/Bitmap.hpp"

#include <gmock/gmock.h>

using namespace zobolegs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// One way out of a finished game: whether there is a next level, which option is pressed, and what
// must follow from it.
struct EndCase {
    std::string name;
    bool hasNextLevel;
    std::string option;
    // The mascot's frame with the options: OPTIONS_NEXT_FRAME with a next level,
    // OPTIONS_PREV_FRAME without one.
    int optionsFrame;
    // Compared in order, so a change in the order of the buttons fails the row too.
    std::vector<std::string> buttons;
    // The module event that the press must send, exactly once.
    std::string request;
    // The name of the module the loader must end up with.
    std::string loads;
    // Whether the game counts as completed afterwards: true without a next level, false with one.
    bool recorded;
};

// Runs one EndCase at a time and adds a reading of the names on the mascot's option buttons.
class EndOfGameTest : public ExerciseScene, public ::testing::WithParamInterface<EndCase> {
protected:
    std::vector<std::string> optionNames() {
        std::vector<std::string> names;
        for (const auto& button : module().zobo()->optionButtons())
            names.push_back(button->name());
        return names;
    }
};

TEST_P(EndOfGameTest, ACompletedGameOffersItsOptionsAndTheChoiceReachesTheLoader) {
    const EndCase& c = GetParam();
    tests::Quiz::tweak = [&](tests::Quiz& s) {
        // Left unset for a last level; having a next module is what makes the mascot offer bt_next
        // in place of bt_main.
        if (c.hasNextLevel) s.NEXT_MODULE_INITIALIZER_CLASS = InitializerClass(tests::OtherGame::NAME);
    };
    auto& quiz = this->quiz();
    quiz.rightAnswer();
    playFlow();
    EXPECT_EQ(mascotFrame(), c.optionsFrame);
    EXPECT_THAT(optionNames(), ElementsAreArray(c.buttons));
    EXPECT_EQ(RewardsSystem::getGameCompleted(1, 1), c.recorded) << "only a last level completes its game";
    // The bar is usable in its finish states: the verify slot is off but no longer locked.
    EXPECT_FALSE(bar().slotButtons()[0]->inputLocked());
    EXPECT_FALSE(bar().slotButtons()[0]->enabled());
    // The frozen screen: a still picture under the mascot, the game's own clips gone.
    const auto& graphics = *quiz.graphics();
    // The clips are taken off the stage once the still has replaced them, so bt_a can't be found
    // by name any more.
    EXPECT_EQ(graphics.getChildByName("bt_a"), nullptr);
    ASSERT_EQ(graphics.numChildren(), 3) << "the still, the backdrop and the mascot";
    EXPECT_NE(dynamic_cast<runtime::Bitmap*>(graphics.getChildAt(0)), nullptr);
    EXPECT_EQ(graphics.getChildAt(2), quiz.zobo()->outerClip().get());

    // Both records are emptied just before the press, so what is checked below comes from the
    // choice and not from the game before it.
    recorder.clear();
    loaded.clear();
    pressOption(c.option);
    settle();
    EXPECT_THAT(recorder.only("module " + c.request), ElementsAre("module " + c.request));
    // An assertion, because back() on an empty list is undefined.
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), c.loads);
}

// The two last-level rows show the same buttons and differ in the press: bt_repeat loads the quiz
// again, bt_main the home module, which is Plain in this scene. The third row has a next level, so
// bt_next replaces bt_main and the game isn't recorded as completed.
INSTANTIATE_TEST_SUITE_P(Cases, EndOfGameTest,
                         ::testing::Values(EndCase{"LastLevelReplay",
                                                   false,
                                                   "bt_repeat",
                                                   ZoboStates::OPTIONS_PREV_FRAME,
                                                   {"bt_repeat", "bt_main"},
                                                   ModuleEvent::REPLAY_OPTION_PRESSED,
                                                   tests::Quiz::NAME,
                                                   true},
                                           EndCase{"LastLevelAnotherGame",
                                                   false,
                                                   "bt_main",
                                                   ZoboStates::OPTIONS_PREV_FRAME,
                                                   {"bt_repeat", "bt_main"},
                                                   ModuleEvent::LOAD_HOME_MODULE,
                                                   tests::Plain::NAME,
                                                   true},
                                           EndCase{"NextLevel",
                                                   true,
                                                   "bt_next",
                                                   ZoboStates::OPTIONS_NEXT_FRAME,
                                                   {"bt_repeat", "bt_next"},
                                                   ModuleEvent::LOAD_NEXT_MODULE,
                                                   tests::OtherGame::NAME,
                                                   false}),
                         [](const auto& info) { return info.param.name; });

// Tests of what comes before the options, each with its own settings and so without a table.
class EndOptionsTest : public ExerciseScene {};

TEST_F(EndOptionsTest, TheOptionsAreWiredOnceAndGetTheirSpokenLabelsOnceTheChoosePromptEnds) {
    auto& quiz = this->quiz();
    quiz.showZoboOptions(false);
    // The second call must change nothing: a second wiring would show as a second
    // zoboOptionsListenersAdded.
    quiz.showZoboOptions(false);
    EXPECT_THAT(recorder.only("module zoboOptions"), ElementsAre("module zoboOptionsListenersAdded"));
    ASSERT_EQ(quiz.zobo()->optionButtons().size(), 2u);
    // The labels are missing while the prompt alege is being spoken, and are there after playFlow
    // has run it to its end.
    EXPECT_EQ(quiz.zobo()->optionButtons()[0]->rollOverSound(), nullptr);
    playFlow();
    for (const auto& button : quiz.zobo()->optionButtons())
        EXPECT_NE(button->rollOverSound(), nullptr) << button->name();
    EXPECT_THAT(flowSounds(), ElementsAre("common/alege.mp3"));
}

TEST_F(EndOptionsTest, TheMascotRewardOfALastLevelSpeaksAPrefixAndTheFrameEntryThenWaitsForAPress) {
    struct Case {
        int frame;
        std::vector<std::string> reward;
    };
    // r = 0.5 over the four prefixes picks round(1.5) = the third; the 5th reward entry is empty.
    for (const Case& c : {Case{0, {"common/c_c1.mp3", "common/d1_1_dc.mp3"}}, Case{5, {"common/c_c1.mp3"}}}) {
        // Set again for each case, so both cases pick the same prefix, the entry with index 2.
        run_.setRandom(std::make_unique<runtime::ScriptedRandom>(std::vector<double>{0.5}));
        tests::Quiz::tweak = [&](tests::Quiz& s) {
            s.SHOW_GAME_COMPLETE_ZOBO_REWARD_ANIMATION = true;
            // Frame 5 has an empty reward entry, so that case expects the prefix alone; frame 0
            // expects the prefix and one sound after it.
            s.REWARD_ANIMATION_MC_FRAME = c.frame;
        };
        // Read before the answer and compared as a difference, so the test doesn't depend on the
        // coins already there.
        const int coins = RewardsSystem::getDomainReward(1);
        auto& quiz = this->quiz();
        quiz.rightAnswer();
        playFlow();
        EXPECT_EQ(mascotFrame(), ZoboStates::BONUS_ANIMATION_FRAME);
        const auto heard = flowSounds();
        // At least one sound must come before the reward, and the check also keeps the iterator
        // arithmetic below within the list.
        ASSERT_GE(heard.size(), 1 + c.reward.size());
        // Only the tail is compared. The size is cast to a signed type before it is negated, as a
        // negated unsigned size would be a huge positive number.
        EXPECT_EQ(std::vector<std::string>(heard.end() - static_cast<long>(c.reward.size()), heard.end()),
                  c.reward);
        EXPECT_EQ(RewardsSystem::getDomainReward(1), coins + 1);
        EXPECT_TRUE(RewardsSystem::getGameAwarded(1, 1));
        EXPECT_TRUE(recorder.only("module zoboOptions").empty()) << "the options wait for a press";
        // A press at a spot on the screen, not on an option: it ends the wait and brings the
        // options.
        tap(20, 20);
        EXPECT_THAT(recorder.only("module zoboOptions"), ElementsAre("module zoboOptionsListenersAdded"));
        EXPECT_EQ(mascotFrame(), ZoboStates::OPTIONS_PREV_FRAME);
        loader->loadModule(InitializerClass(tests::Plain::NAME));
        settle();
        // The first case has marked the game as awarded; clearing that lets the second case earn
        // its coin afresh.
        RewardsSystem::resetPlayingHistory();
    }
}

TEST_F(EndOptionsTest, TheGameCompleteAnimationPlaysOverTheStillUnderTheMascotBeforeTheOptions) {
    tests::Quiz::tweak = [](tests::Quiz& s) { s.SHOW_GAME_COMPLETE_ANIMATION = true; };
    auto& quiz = this->quiz();
    run_.startFrames();
    // The empty praise leaves no spoken sentence before the animation.
    quiz.rightAnswer(std::vector<std::string>{}, true);
    EXPECT_TRUE(recorder.only("module zoboOptions").empty());
    // Long enough for the animation to play to its end, which is what brings the options.
    settle(20000);
    EXPECT_THAT(soundsOn("animationSoundChannel"), ElementsAre("common/rightAnswer2.mp3"));
    EXPECT_THAT(recorder.only("module zoboOptions"), ElementsAre("module zoboOptionsListenersAdded"));
    const auto& graphics = *quiz.graphics();
    // From the bottom: the still, the backdrop, the animation raised over it, and the mascot on top.
    ASSERT_EQ(graphics.numChildren(), 4);
    EXPECT_NE(dynamic_cast<runtime::Bitmap*>(graphics.getChildAt(0)), nullptr);
    EXPECT_EQ(graphics.getChildByName("background"), graphics.getChildAt(1));
    EXPECT_EQ(graphics.getChildAt(3), quiz.zobo()->outerClip().get()) << "the options stay within reach";
    EXPECT_EQ(mascotFrame(), ZoboStates::OPTIONS_PREV_FRAME);
}

TEST_F(EndOptionsTest, WithoutAMascotTheGameCompleteAnimationStillPlaysOverTheFrozenScreen) {
    tests::Quiz::tweak = [](tests::Quiz& s) {
        s.SHOW_GAME_COMPLETE_ANIMATION = true;
        // No mascot is made at all, so quiz.zobo() is null and there is nobody to offer options.
        s.ZOBO_MC.show = false;
    };
    auto& quiz = this->quiz();
    ASSERT_EQ(quiz.zobo(), nullptr);
    run_.startFrames();
    quiz.rightAnswer(std::vector<std::string>{}, true);
    settle(20000);
    const auto& graphics = *quiz.graphics();
    EXPECT_EQ(graphics.getChildByName("bt_a"), nullptr) << "the game's own clips left the screen";
    // Two children fewer than with a mascot: both he and the backdrop are missing.
    ASSERT_EQ(graphics.numChildren(), 2) << "the still and the animation";
    EXPECT_NE(dynamic_cast<runtime::Bitmap*>(graphics.getChildAt(0)), nullptr);
    EXPECT_TRUE(recorder.only("module zoboOptions").empty()) << "no mascot, no options";
}

} // namespace
