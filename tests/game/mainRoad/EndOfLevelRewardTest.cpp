/*
 * Plays the closing sequence of a level, from the question how it felt to the reward window, and
 * checks what is heard, shown and counted. Plain tests first pin the functions that pick sound
 * files and draw rewards; they need no scene. The scene tests share one path: start the level,
 * call endTheLevel with scripted draws, pick a feeling, pick a reward type, tap the reward away.
 * The start feeling, the tallies and the reward pools are static, so the fixture resets them
 * around each test, while two runs inside one test carry them on.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/FinalEmoticonsAndRewardChoice.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/GameStartEmoticonsChoice.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/RewardChoiceSounds.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "runtime/time/Random.hpp"
#include "specialized/mod_2_2_1/Initializer.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

using namespace zobolegs;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

using Sequence = FinalEmoticonsAndRewardChoice;

// In these cases the first letter after "C_" follows the start feeling (1 b, 2 t, 4 f) and the
// second the end feeling (1 b, 2 t, 3 s). The digit is the variant: 0.16 gives 3u = 0.48, rounded
// to 0, so variant 1, while 0.17 gives 0.51, rounded to 1, so variant 2. The two values stand on
// either side of the first boundary.
TEST(RewardChoiceSoundsTest, ZoboAnswersFromBothFeelingsAndTheMarkWithTheirVariants) {
    struct Case {
        int start, end;
        double u;
        std::string file;
    };
    // 1 + round(3u): the outer variants take a sixth each.
    for (const Case& c :
         {Case{4, 1, 0.0, "C_fb1.mp3"}, Case{4, 1, 0.16, "C_fb1.mp3"}, Case{4, 1, 0.17, "C_fb2.mp3"},
          Case{4, 1, 0.5, "C_fb3.mp3"}, Case{4, 1, 0.99, "C_fb4.mp3"}, Case{2, 3, 0.9, "C_ts4.mp3"},
          Case{1, 2, 0.4, "C_bt2.mp3"},
          // No feeling picked at the start: the end feeling's own cell.
          Case{0, 3, 0.0, "C_ss1.mp3"}})
        EXPECT_EQ(RewardChoiceSounds::emoticonAnswer(c.start, c.end, c.u), c.file)
            << c.start << c.end << " " << c.u;
    struct Mark {
        int mark;
        double u;
        std::string file;
    };
    // Mark 0 shares the sentences of mark 1. The draw is split differently from the answers above:
    // 0.5 gives variant 2 here but variant 3 there, and the fourth variant begins somewhere above
    // 0.75.
    for (const Mark& m :
         {Mark{0, 0.0, "c_mr11.mp3"}, Mark{0, 0.9999, "c_mr14.mp3"}, Mark{1, 0.75, "c_mr13.mp3"},
          Mark{3, 0.5, "c_mr32.mp3"}, Mark{3, 0.99999, "c_mr34.mp3"}})
        EXPECT_EQ(RewardChoiceSounds::markSentence(m.mark, m.u), m.file) << m.mark << " " << m.u;
}

TEST(RewardChoiceSoundsTest, TheAnimationsPlayTheirOwnSoundsAndTheSecondThoseOfTheFirst) {
    EXPECT_EQ(RewardChoiceSounds::animationSounds(2), RewardChoiceSounds::animationSounds(1));
    // The order matters as well as the names: in a reward window the first file is looped and the
    // later ones are played once.
    EXPECT_THAT(RewardChoiceSounds::animationSounds(1),
                ElementsAre("snd1_1.mp3", "snd1_2.mp3", "snd1_3.mp3", "snd1_4.mp3"));
    EXPECT_THAT(RewardChoiceSounds::animationSounds(8), ElementsAre("snd8_1.mp3", "snd8_2.mp3"));
    EXPECT_THAT(RewardChoiceSounds::animationSounds(10).back(), "snd10_4.mp3");
}

TEST(RewardPoolTest, TenRewardsInARowAreOneToTenOnceEachAndThenANewRoundBegins) {
    // A copy, because drawReward takes the drawn number out of the vector it is given; the shared
    // constant must stay whole for the refill.
    std::vector<int> pool = Sequence::REWARDS_OBJECTS_INDEXES;
    // The same pool goes through all three rounds, so the second and third also prove the refill.
    // With 0.99 the last place is taken while ten are left (floor 9.9 = 9), and place 0 when one
    // is left.
    for (const double u : {0.99, 0.0, 0.5}) {
        std::set<int> drawn;
        for (int i = 0; i < 10; ++i)
            drawn.insert(Sequence::drawReward(pool, u));
        // A set drops duplicates, so ten draws fill it with ten numbers only if none came twice.
        EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << u;
        EXPECT_EQ(pool.size(), 10u) << "the last draw refills the pool";
    }
    // The pool is full and in order again: 0.35 × 10 = 3.5, so place 3, which holds the number 4.
    EXPECT_EQ(Sequence::drawReward(pool, 0.35), 4) << "position floor(u × length)";
}

// The end of a level of the real alarm clock with the sequence switched on, over the build's windows and
// stand-ins for the reward art, with the marks file of a desktop build in a temporary data folder.
class EndOfLevelRewardTest : public MainRoadScene {
protected:
    // Members are initialised before this body runs, so the sequence already exists when its
    // pointer is handed to Defaults, although it is declared last. All of this must be in place
    // before a test calls start().
    EndOfLevelRewardTest() {
        desktop = keepProgressInFiles();
        Defaults::START_CUSTOM_MODULE_SEQUENCE = true;
        Defaults::CUSTOM_MODULE_SEQUENCE = sequence;
        resetRun();
        makeDataWithRewardArt();
    }
    // Defaults outlives the test, so the switch and the pointer are put back, or later fixtures in
    // the same program would end their levels with this sequence. The loader goes before the
    // static state is reset, so no loaded level is left to change it afterwards.
    ~EndOfLevelRewardTest() override {
        Defaults::START_CUSTOM_MODULE_SEQUENCE = false;
        Defaults::CUSTOM_MODULE_SEQUENCE = nullptr;
        loader.reset();
        resetRun();
    }
    // Back to a child who has picked no feeling (0), with empty tallies and full pools. The
    // scripted draws rely on the full pools: 0.35 means reward 4 only while all ten numbers are
    // there.
    static void resetRun() {
        GameStartEmoticonsChoice::choosenEmoticon = 0;
        Sequence::collectedEmoticons = {};
        Sequence::_rewardsObjectsIndexes = Sequence::REWARDS_OBJECTS_INDEXES;
        Sequence::_rewardsSoundsIndexes = Sequence::REWARDS_SOUNDS_INDEXES;
        Sequence::_rewardsAnimationsIndexes = Sequence::REWARDS_ANIMATIONS_INDEXES;
    }

    // The build's data, with the reward windows and animations replaced by stand-ins and the reward
    // sounds by short ones, so that the timings are the tests' own.
    void makeDataWithRewardArt() {
        makeData();
        const fs::path built = fs::path(TIKOLO_DATA_DIR) / "graphics";
        const fs::path fixtures = fs::path(TIKOLO_FIXTURES_DIR) / "rewards";
        const fs::path graphics = fs::path(temp.path()) / "data" / "graphics";
        // remove() deletes a link itself and not what it points to, and it throws on a folder that
        // has content. It therefore works here as long as makeData() leaves a link or an empty
        // folder under this name.
        fs::remove(graphics);
        // Real folders take the place of the link, so that single entries can differ from the
        // build's while the rest still point to it.
        fs::create_directories(graphics / "common");
        for (const auto& entry : fs::directory_iterator(built))
            if (entry.path().filename() != "common" && entry.path().filename() != "rewards_animations")
                fs::create_directory_symlink(entry.path(), graphics / entry.path().filename());
        // The common folder is linked file by file, because one of its files is replaced below.
        // That name is skipped here, since copy_file refuses to write over an existing file.
        for (const auto& entry : fs::directory_iterator(built / "common"))
            if (entry.path().filename() != "rewards_1_2.anim")
                fs::create_symlink(entry.path(), graphics / "common" / entry.path().filename());
        // A copy inside the temporary folder, which a test may delete to see what happens without
        // it.
        fs::copy_file(fixtures / "rewards_1_2.anim", graphics / "common" / "rewards_1_2.anim");
        fs::create_directories(graphics / "rewards_animations");
        for (int n = 1; n <= 10; ++n)
            fs::copy_file(fixtures / "animation.anim",
                          graphics / "rewards_animations" / ("animation_" + std::to_string(n) + ".anim"));

        const fs::path sound = fs::path(temp.path()) / "data" / "sound";
        const fs::path shortSound = fs::path(TIKOLO_FIXTURES_DIR) / "sound" / "silence-200ms.mp3";
        const fs::path longSound = fs::path(TIKOLO_FIXTURES_DIR) / "sound" / "tone-1800ms.mp3";
        // create_symlink fails if the name is taken, so the old entry goes first; removing a name
        // that is not there does no harm. Animations 1 and 2 share their files, so those names do
        // come through here twice.
        auto provide = [&](const std::string& name, const fs::path& from) {
            fs::remove(sound / name);
            fs::create_symlink(from, sound / name);
        };
        for (int n = 1; n <= 10; ++n) {
            // In the scene tests the letter goes with the reward type: "o" is heard for type 1 and
            // "a" for type 3, followed by the reward's number.
            for (const std::string kind : {"o", "l", "a"})
                provide("c_rec_" + kind + std::to_string(n) + ".mp3", shortSound);
            const auto& files = RewardChoiceSounds::animationSounds(n);
            // The looped first sound is short, so that several repeats fit in a few seconds, and
            // the others are long enough to overlap them.
            for (std::size_t i = 0; i < files.size(); ++i)
                provide(files[i], i == 0 ? shortSound : longSound);
        }
    }

    // The level, its task heard, reaches its end; the draws of the sequence come from `draws`.
    void endTheLevel(std::vector<double> draws) {
        // Set just before the end, so that nothing drawn during the level uses up the list. The
        // first two values choose the variants of the answer and of the mark sentence, the third
        // the reward: 0.35 gives number 4 from a full pool.
        run_.setRandom(std::make_unique<runtime::ScriptedRandom>(std::move(draws)));
        // Kept as a shared pointer, so that its visibility can still be asked later in the
        // sequence.
        mascotHolder = module().graphics()->getChildByName("container")->shared();
        // From here on the log holds the sequence alone, which lets the tests compare whole lists.
        sounds.lines.clear();
        module().showZoboOptions(false);
        settle();
    }
    // Follows the window pointer without a check, so the window must be open; callers assert that
    // first where it may not be.
    static runtime::MovieClip& contentOf(const ChoiceWindow& window) { return *window.window()->content(); }
    void tapCentreOf(runtime::DisplayObject& clip) {
        const auto b = clip.getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // A touch build: the first tap says the button's word, the second picks it.
    void pick(const ChoiceWindow& window, const std::string& button) {
        // The 600 ms after each tap let the word or the pick take effect before the next step.
        for (int i = 0; i < 2; ++i) {
            tapCentreOf(*contentOf(window).getChildByName(button));
            settle(600);
        }
    }
    int frameOf(const std::shared_ptr<Window>& window, const std::string& child) {
        // A cast to a reference: a child that is not a MovieClip throws and fails the test instead
        // of giving a made-up frame.
        return dynamic_cast<runtime::MovieClip&>(*window->content()->getChildByName(child)).currentFrame();
    }
    bool heard(const std::string& channel, const std::string& line) {
        const auto lines = soundsOn(channel);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    nlohmann::json marksFile() {
        // Read from disk at each call, so the tests see what was really saved and not what is held
        // in memory.
        return nlohmann::json::parse(
            TempFolder::read(temp / "appdata/Korvalo/ZoboTap - Tikolo/marks_rewards.txt"));
    }
    // The counters of the marks file: only the reward's own is 1.
    void expectOnlyCounted(int type, int n) {
        const auto marks = marksFile();
        for (int t = 1; t <= 3; ++t) {
            const std::string key = "collectedRewards_" + std::to_string(t);
            if (t != type) {
                // A type that was never rewarded has no key at all, rather than ten zeros.
                EXPECT_FALSE(marks.contains(key)) << key;
                continue;
            }
            // Ten counters, one per reward number, with number n at index n - 1: reward 4 gives 0,
            // 0, 0, 1 and then six zeros.
            std::vector<int> expected(10, 0);
            expected[static_cast<std::size_t>(n - 1)] = 1;
            EXPECT_EQ(marks.at(key).get<std::vector<int>>(), expected) << key;
        }
    }
    // From the emoticon picked through the reward type picked.
    void chooseFeelingThenReward(int emoticon, int rewardType) {
        // A failed ASSERT leaves only this helper, and the calling test goes on. That is why
        // callers check the reward window again themselves.
        ASSERT_TRUE(sequence->emoticonsWindow().window());
        // The first tap cuts the intro short; until then the buttons are off and a pick would do
        // nothing.
        tapCentreOf(contentOf(sequence->emoticonsWindow()));
        settle();
        pick(sequence->emoticonsWindow(), "bt" + std::to_string(emoticon));
        // Long enough for the emoticon's flight with its sounds and for the spoken answer, at
        // whose end the reward types open.
        settle(12000);
        ASSERT_TRUE(sequence->rewardsWindow().window()) << "the answer's end opens the reward types";
        // The same again for the second window: its buttons are off until the mark sentence ends
        // or a tap cuts it.
        tapCentreOf(contentOf(sequence->rewardsWindow()));
        settle();
        pick(sequence->rewardsWindow(), "bt_reward_" + std::to_string(rewardType));
        settle(300);
    }
    // The mascot's holder, the first file loaded into the level's graphics.
    bool zoboOverlayVisible() { return mascotHolder && mascotHolder->visible(); }

    std::unique_ptr<runtime::DesktopWrapper> desktop;
    // Null until endTheLevel() has run; zoboOverlayVisible() then answers false.
    std::shared_ptr<runtime::DisplayObject> mascotHolder;
    // Shared with Defaults, and the same object serves each level end of a test, so whatever it
    // keeps from one run meets the next.
    std::shared_ptr<Sequence> sequence = std::make_shared<Sequence>();
};

TEST_F(EndOfLevelRewardTest, TheChildSaysHowTheLevelFeltPicksAThingAndThenSeesTheEndOptions) {
    GameStartEmoticonsChoice::choosenEmoticon = 4;
    start(mod_2_2_1::Initializer::CLASS_NAME);
    settle(15000);
    endTheLevel({0.0, 0.0, 0.35});
    const auto& emoticons = sequence->emoticonsWindow();
    ASSERT_TRUE(emoticons.window());
    // The whole list is a single start without an end, so the intro is still being spoken.
    EXPECT_THAT(soundsOn("mainAudioChannel"), ElementsAre("start c_finex.mp3"));
    EXPECT_FALSE(sequence->buttonsEnabled());
    EXPECT_TRUE(debug.any("showEmoticonsWindow"));
    EXPECT_FALSE(zoboOverlayVisible());

    // A tap on an emoticon during the intro only cuts the intro short.
    tapCentreOf(*contentOf(emoticons).getChildByName("bt1"));
    settle();
    EXPECT_TRUE(sequence->buttonsEnabled());
    EXPECT_THAT(Sequence::collectedEmoticons, ElementsAre(0, 0, 0, 0));

    pick(emoticons, "bt1");
    EXPECT_FALSE(sequence->buttonsEnabled());
    EXPECT_EQ(sequence->emoCorelationSound(), "C_fb1.mp3") << "started angry, ends happy";
    // Both feelings are entered at the pick, each at its number minus one: the start feeling 4 at
    // index 3, the end feeling 1 at index 0.
    EXPECT_THAT(Sequence::collectedEmoticons, ElementsAre(1, 0, 0, 1));
    settle(12000);
    const auto main = soundsOn("mainAudioChannel");
    // The list closes with a start that has no end: the mark sentence is spoken over the reward
    // types, which is why their buttons are still off below.
    EXPECT_THAT(std::vector<std::string>(main.begin() + 2, main.end()),
                ElementsAre("start aparitie.mp3", "end aparitie.mp3", "start magic.mp3", "end magic.mp3",
                            "start C_fb1.mp3", "end C_fb1.mp3", "start c_mr11.mp3"))
        << "a level without a mark counts as the first mark";

    const auto& types = sequence->rewardsWindow();
    ASSERT_TRUE(types.window());
    EXPECT_FALSE(emoticons.window()) << "the emoticons go once the reward types are on screen";
    EXPECT_FALSE(sequence->buttonsEnabled());
    tapCentreOf(contentOf(types));
    settle();
    EXPECT_TRUE(sequence->buttonsEnabled());
    pick(types, "bt_reward_1");
    settle(300);

    const auto& reward = sequence->choosenRewardWindow();
    ASSERT_TRUE(reward);
    EXPECT_FALSE(types.window()) << "the reward types go once the reward is on screen";
    // The window's frame follows the reward type, and the frame of "recompensa" inside it the
    // number drawn.
    EXPECT_EQ(reward->content()->currentFrame(), 1);
    EXPECT_EQ(frameOf(reward, "recompensa"), 4);
    expectOnlyCounted(1, 4);
    settle(3000);
    EXPECT_TRUE(heard("mainAudioChannel", "end c_rec_o4.mp3"));
    EXPECT_EQ(frameOf(reward, "zobo"), 2);
    // The reward stays until it is tapped, so the end options must not have spoken yet, under
    // either spelling of the file.
    EXPECT_FALSE(heard("mainAudioChannel", "start common/alege.mp3") ||
                 heard("mainAudioChannel", "start alege.mp3"));

    tapCentreOf(*reward->content());
    settle(3000);
    EXPECT_FALSE(sequence->choosenRewardWindow());
    EXPECT_TRUE(heard("mainAudioChannel", "start alege.mp3")) << "then Zobo's end options";
    EXPECT_TRUE(zoboOverlayVisible());
    for (const std::string step : {"showRewardChoiceWindow", "showChoosenRewardWindow"})
        EXPECT_TRUE(debug.any(step)) << step;
}

TEST_F(EndOfLevelRewardTest, ALaterRunStartsWithItsButtonsOffAndASoundRewardShowsOnTheSecondFrame) {
    // Set once for both runs; nothing in the loop picks a start feeling again.
    GameStartEmoticonsChoice::choosenEmoticon = 2;
    for (int run = 1; run <= 2; ++run) {
        start(mod_2_2_1::Initializer::CLASS_NAME);
        settle(15000);
        // Place 0 both times. The first run takes 1 from the full pool, so the second finds 2 in
        // front.
        endTheLevel({0.0, 0.0, 0.0});
        settle(1500);
        EXPECT_FALSE(sequence->buttonsEnabled()) << "run " << run << ": the intro is still heard";
        chooseFeelingThenReward(2, 2);
        const auto& reward = sequence->choosenRewardWindow();
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->content()->currentFrame(), 2);
        EXPECT_EQ(frameOf(reward, "zobo"), 2);
        tapCentreOf(*reward->content());
        settle(1000);
    }
    // Each run adds one for the start feeling and one for the end feeling, both 2, so two runs
    // make 4 at index 1.
    EXPECT_THAT(Sequence::collectedEmoticons, ElementsAre(0, 4, 0, 0)) << "start and end, twice";
    EXPECT_EQ(sequence->emoCorelationSound(), "C_tt1.mp3");
    EXPECT_EQ(marksFile().at("collectedRewards_2").get<std::vector<int>>(),
              (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "the second run draws from what the first left";
}

TEST_F(EndOfLevelRewardTest, AnAnimationRewardLoopsItsFirstSoundAndPlaysTheOthersOnceUntilATap) {
    // The first three numbers are those of the level, mod_2_2_1, and the last is its mark, heard
    // below as the 3 in c_mr31.
    RewardsSystem::setLevelMark(2, 2, 1, 3);
    start(mod_2_2_1::Initializer::CLASS_NAME);
    settle(15000);
    // 0.75 × 10 = 7.5, so place 7 of the full pool, which is reward 8, an animation with just two
    // sounds.
    endTheLevel({0.0, 0.0, 0.75});
    chooseFeelingThenReward(3, 3);
    EXPECT_EQ(sequence->emoCorelationSound(), "C_ss1.mp3") << "no feeling picked at the start";
    EXPECT_TRUE(heard("mainAudioChannel", "start c_mr31.mp3")) << "the level's own mark";
    // With no start feeling there is one entry, for the end feeling, and not two.
    EXPECT_THAT(Sequence::collectedEmoticons, ElementsAre(0, 0, 1, 0));
    ASSERT_TRUE(sequence->choosenRewardWindow());
    EXPECT_EQ(sequence->choosenRewardNumber(), 8);
    expectOnlyCounted(3, 8);
    settle(4000);
    const auto back = soundsOn("backAudioChannel");
    // A loose lower bound: the clip is short enough for many more starts in this time, and the
    // exact number is not the point.
    EXPECT_GE(std::count(back.begin(), back.end(), "start snd8_1.mp3"), 5) << "it starts again at each end";
    EXPECT_THAT(soundsOn("sndObChannel"), ElementsAre("start snd8_2.mp3", "end snd8_2.mp3"));
    EXPECT_TRUE(heard("mainAudioChannel", "end c_rec_a8.mp3"));

    tapCentreOf(*sequence->choosenRewardWindow()->content());
    settle(100);
    // Counted a moment after the tap, so that a line logged by the stop itself is already in and
    // only a new start could raise the number.
    const auto loops = soundsOn("backAudioChannel").size();
    settle(2000);
    EXPECT_EQ(soundsOn("backAudioChannel").size(), loops) << "the tap stops the loop for good";
    EXPECT_FALSE(sequence->choosenRewardWindow());
    EXPECT_TRUE(heard("mainAudioChannel", "start alege.mp3"));
}

TEST_F(EndOfLevelRewardTest, ARewardWindowThatCannotBeShownLeadsStraightToTheEndOptions) {
    // Deleted after the fixture has built the data and before the level starts. The two choice
    // windows still have their art, so the failure comes at the last step.
    fs::remove(temp / "data/graphics/common/rewards_1_2.anim");
    start(mod_2_2_1::Initializer::CLASS_NAME);
    settle(15000);
    endTheLevel({0.0, 0.0, 0.0});
    chooseFeelingThenReward(1, 1);
    settle(3000);
    EXPECT_FALSE(sequence->rewardsWindow().window());
    EXPECT_TRUE(heard("mainAudioChannel", "start alege.mp3"));
    EXPECT_TRUE(zoboOverlayVisible());
    // The file must still exist and parse, otherwise marksFile() throws; only the counter is
    // absent.
    EXPECT_FALSE(marksFile().contains("collectedRewards_1")) << "nothing shown, nothing counted";
}

} // namespace

namespace {

TEST_F(EndOfLevelRewardTest, LeavingTheLevelDuringTheSequenceSilencesItAndTheNextLevelEndStartsAfresh) {
    start(mod_2_2_1::Initializer::CLASS_NAME);
    settle(15000);
    endTheLevel({0.0, 0.0, 0.0});
    tapCentreOf(contentOf(sequence->emoticonsWindow()));
    settle();
    pick(sequence->emoticonsWindow(), "bt4");
    // The child goes home while the emoticon flies.
    loader->loadModule(InitializerClass("mod_0_0_0::Initializer"));
    // As long as the answer and the mark sentence take to come up in a normal run, so a timer left
    // behind would have fired by now.
    settle(12000);
    for (const auto& line : soundsOn("mainAudioChannel"))
        EXPECT_FALSE(line.starts_with("start C_") || line.starts_with("start c_mr")) << line;
    // The message after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();

    start(mod_2_2_1::Initializer::CLASS_NAME);
    settle(15000);
    // The same sequence object as before the interruption: its windows, button state and pending
    // sounds must not show in this run.
    endTheLevel({0.0, 0.0, 0.0});
    ASSERT_TRUE(sequence->emoticonsWindow().window());
    EXPECT_FALSE(sequence->rewardsWindow().window());
    EXPECT_FALSE(sequence->buttonsEnabled());
    EXPECT_THAT(soundsOn("mainAudioChannel"), ElementsAre("start c_finex.mp3"));
    chooseFeelingThenReward(1, 1);
    EXPECT_TRUE(sequence->choosenRewardWindow());
}

} // namespace
