/*
 * Covers four side screens: the question whether to keep the stored progress, the diploma, the
 * logo intro and the emoticon choice before a game. All fixtures build on RewardScreensTest, so
 * each test runs with progress kept in files in a temporary folder. A test that needs earlier
 * progress writes the files and then calls startRun, which drops what is in memory and reads them
 * as a new launch would. After that a screen is started, taps and waiting drive it, and the
 * outcome is read from the files, the clips, the loaded modules or the recorded sounds.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "reusables/ZoboLegs/FloatingTools/WindowMenu.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/EmoticonFlight.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/GameStartEmoticonsChoice.hpp"
#include "reusables/ZoboLegs/Windows/Window.hpp"
#include "runtime/display/TextField.hpp"
#include "specialized/logoIntro/Initializer.hpp"
#include "specialized/logoIntro/LogoIntroScript.hpp"
#include "specialized/mod_0_0_0/RewardModule/Initializer.hpp"
#include "specialized/mod_2_2_1/Initializer.hpp"
#include "specialized/playingHistoryLoader/Initializer.hpp"
#include "specialized/playingHistoryLoader/ModuleCode.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace zobolegs;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// The side screens of progress and rewards, with the progress files of a desktop build kept in a
// temporary data folder.
class RewardScreensTest : public MainRoadScene {
protected:
    // The base constructor has already set up RewardsSystem without files; this replaces that
    // setup with the one kept on disk.
    RewardScreensTest() { startRun(); }

    // Can be called again within a test to act as a new launch. The new wrapper is built and
    // handed to RewardsSystem before the assignment lets go of the old one.
    void startRun() { desktop = keepProgressInFiles(); }
    // Has to name the same folder as keepProgressInFiles, where the last part of the path is
    // written with a backslash.
    fs::path progressFolder() const { return temp / "appdata/Korvalo/ZoboTap - Tikolo"; }
    std::string file(const std::string& name) const { return TempFolder::read(progressFolder() / name); }
    // Changes the disk only. Progress already in memory stays as it was until startRun is called.
    void writeProgress(const std::string& history, const std::string& marks) {
        fs::create_directories(progressFolder());
        TempFolder::write(progressFolder() / "playingHistory.txt", history);
        TempFolder::write(progressFolder() / "marks_rewards.txt", marks);
    }
    // The question heard to its end, then the answer tapped twice (the first tap of a touch build says
    // the word).
    void answer(const std::string& button) {
        start(playingHistoryLoader::Initializer::CLASS_NAME);
        settle(12000);
        tapClip(button);
        settle(600);
        // One loaded module means the question is still open and the first tap only spoke the
        // word. Had the tap already answered, the button would be gone with its screen. The count
        // is right only if `loaded` is empty when answer() begins.
        if (loaded.size() == 1) tapClip(button);
        settle(600);
    }

    // Six games, with the first and the third completed; the first flag is the one that
    // getGameCompleted(1, 1) reports.
    static inline const std::string HISTORY = "string:playedGames:true,false,true,false,false,false";
    static inline const std::string MARKS =
        R"({"collectedRewards_1":[1,0,0,0,0,0,0,0,0,2],"levelsMarks":[3,0,0,5,0,0,0,0,0]})";
    std::unique_ptr<runtime::DesktopWrapper> desktop;
};

TEST_F(RewardScreensTest, YesKeepsTheStoredHistoryAndNoClearsItBothGoingOnToTheMenu) {
    writeProgress(HISTORY, MARKS);
    startRun();
    answer(playingHistoryLoader::ModuleCode::YES);
    EXPECT_THAT(loaded, ElementsAre(playingHistoryLoader::Initializer::CLASS_NAME, "mod_0_0_0::Initializer"));
    EXPECT_EQ(file("playingHistory.txt"), HISTORY);
    EXPECT_EQ(file("marks_rewards.txt"), MARKS);
    EXPECT_TRUE(RewardsSystem::getGameCompleted(1, 1));

    // Needed by answer(), which counts the modules loaded since its own start; with the two
    // earlier entries left in, the second tap would be skipped.
    loaded.clear();
    answer(playingHistoryLoader::ModuleCode::NO);
    EXPECT_THAT(loaded, ElementsAre(playingHistoryLoader::Initializer::CLASS_NAME, "mod_0_0_0::Initializer"));
    EXPECT_EQ(file("playingHistory.txt"), "string:playedGames:false,false,false,false,false,false");
    // Compared as parsed JSON, so spacing and the order of keys do not matter. The answer no sets
    // the level marks to zero but keeps the collected rewards.
    EXPECT_EQ(nlohmann::json::parse(file("marks_rewards.txt")),
              nlohmann::json::parse(R"({"collectedRewards_1":[1,0,0,0,0,0,0,0,0,2],
                                        "levelsMarks":[0,0,0,0,0,0,0,0,0]})"));
    EXPECT_FALSE(RewardsSystem::getGameCompleted(1, 1));
    for (const auto& entry : fs::directory_iterator(progressFolder()))
        EXPECT_THAT(entry.path().filename().string(),
                    ::testing::AnyOf("playingHistory.txt", "marks_rewards.txt"))
            << "no half-written file is left beside them";
    EXPECT_THAT(playingHistoryLoader::ModuleCode::collectedEmoticons, ElementsAre(0, 0, 0, 0));
}

TEST_F(RewardScreensTest, AHistoryThatCannotBeWrittenIsToldAndTheScreenGoesOn) {
    writeProgress(HISTORY, MARKS);
    // The history is read here, before its file is swapped for a folder, so the run does know of a
    // completed game that the answer has to clear.
    startRun();
    // A folder in the file's place cannot be replaced by a file.
    fs::remove(progressFolder() / "playingHistory.txt");
    fs::create_directory(progressFolder() / "playingHistory.txt");
    answer(playingHistoryLoader::ModuleCode::NO);
    EXPECT_THAT(loaded, ElementsAre(playingHistoryLoader::Initializer::CLASS_NAME, "mod_0_0_0::Initializer"));
    EXPECT_TRUE(debug.any("the history could not be cleared"));
    EXPECT_TRUE(fs::is_directory(progressFolder() / "playingHistory.txt"));
    // With the history refused, the marks file must keep its old content: a half-cleared pair on
    // disk would contradict itself at the next launch.
    EXPECT_EQ(file("marks_rewards.txt"), MARKS) << "the marks are cleared with the history or not at all";
    // Memory and disk part ways here: the completed games are gone for this run, although the
    // marks file still holds the old marks.
    EXPECT_FALSE(RewardsSystem::getGameCompleted(1, 1)) << "cleared for this run all the same";
}

// --- Diploma ---

class DiplomaTest : public RewardScreensTest {
protected:
    // The name field, the counters and the coins are children of this container and not of the
    // screen's graphics, so clip() would not find them.
    runtime::DisplayObjectContainer& diploma() {
        return dynamic_cast<runtime::DisplayObjectContainer&>(
            *module().graphics()->getChildByName(mod_0_0_0::RewardModule::ModuleCode::PRINT_CONTAINER));
    }
    runtime::TextField& field(const std::string& name) {
        return dynamic_cast<runtime::TextField&>(*diploma().getChildByName(name));
    }
    runtime::DisplayObject& coin(int domain) {
        return *diploma().getChildByName("banutzi_" + std::to_string(domain));
    }
    // The print button is known only by its place, the third slot of the window menu.
    bool printEnabled() { return loader->windowMenu()->slotButtons()[2]->enabled(); }
};

TEST_F(DiplomaTest, ADomainWithoutCoinsDimsItsCoinAndKeepsTheNameAndThePrintOff) {
    EXPECT_EQ(mod_0_0_0::RewardModule::domainsCount(), 5) << "the domains of the level table";
    // Domain 2 is rewarded twice and domain 4 not at all, which gives the counters "2" and "0"
    // below. That single gap is enough to keep the name field and the print button off.
    for (int domain : {1, 2, 2, 3, 5})
        RewardsSystem::domainRewardEarned(domain, 1);
    start(mod_0_0_0::RewardModule::Initializer::CLASS_NAME);
    EXPECT_EQ(field("contor_banutzi_2").text(), "2");
    EXPECT_EQ(field("contor_banutzi_4").text(), "0");
    EXPECT_DOUBLE_EQ(coin(4).alpha(), 0.3);
    EXPECT_DOUBLE_EQ(coin(5).alpha(), 1.0);
    EXPECT_FALSE(field("nume").editable());
    EXPECT_FALSE(printEnabled());
    // Long enough for the introduction and the verdict after it, so the list below is complete and
    // would show a stray third sound.
    settle(20000);
    EXPECT_THAT(soundsOn("moduleTaskAudioChannel"),
                ElementsAre("start d_intro.mp3", "end d_intro.mp3", "start d_nu.mp3", "end d_nu.mp3"));
}

TEST_F(DiplomaTest, ACoinInEveryDomainLetsTheChildTypeANameAndPrint) {
    // Each domain gets as many coins as its own number, so a counter wired to the wrong domain
    // would show a wrong figure.
    for (int domain = 1; domain <= 5; ++domain)
        RewardsSystem::domainRewardEarned(domain, domain);
    start(mod_0_0_0::RewardModule::Initializer::CLASS_NAME);
    for (int domain = 1; domain <= 5; ++domain)
        EXPECT_EQ(field("contor_banutzi_" + std::to_string(domain)).text(), std::to_string(domain));
    EXPECT_TRUE(printEnabled());
    auto& name = field("nume");
    ASSERT_TRUE(name.editable());
    struct Typed {
        std::string typed;
        std::string kept;
    };
    // Letters with a comma or a cedilla below, spaces, hyphens and apostrophes are kept. Control
    // characters, angle brackets, slashes and dots are dropped one by one while the letters around
    // them stay, so "Ana/../x" becomes "Anax". Thirty letters are cut to 24.
    for (const Typed& t :
         {Typed{"Ștefănița", "Ștefănița"}, Typed{"Ţ-Îâ ă'ş", "Ţ-Îâ ă'ş"}, Typed{"A\tn\na\x1b\x7f<b>", "Anab"},
          Typed{"Ana/../x", "Anax"}, Typed{std::string(30, 'a'), std::string(24, 'a')}}) {
        // Emptied before each case, since typed text adds to what is there and the limit of 24
        // counts the whole field.
        name.setText("");
        name.insertTypedText(t.typed);
        EXPECT_EQ(name.text(), t.kept) << t.typed;
    }
    settle(20000);
    EXPECT_THAT(soundsOn("moduleTaskAudioChannel"),
                ElementsAre("start d_intro.mp3", "end d_intro.mp3", "start d_da.mp3", "end d_da.mp3"));
}

// --- Logo intro ---

class LogoIntroTest : public RewardScreensTest {
protected:
    runtime::MovieClip& root() { return *module().graphics(); }
    runtime::DisplayObject* child(const std::string& name) { return root().getChildByName(name); }
    void click() {
        // The point is given in the intro's own coordinates and converted, so the click meets the
        // picture however the root is placed or scaled on the stage.
        const auto at = root().localToGlobal({400, 300});
        tap(at.x, at.y);
    }
};

TEST_F(LogoIntroTest, PlayedThroughTheBallsBecomeLettersAndTheEndFrameFollows) {
    using S = logoIntro::LogoIntroScript;
    start(logoIntro::Initializer::CLASS_NAME);
    ASSERT_EQ(root().currentFrame(), 1);
    EXPECT_FALSE(child("litera1")->visible());
    EXPECT_DOUBLE_EQ(child("bila1")->scaleX(), 0.5);
    settle(1300);
    EXPECT_NEAR(child("bila1")->y(), S::FIRST_ROW_Y, 0.01) << "the first ball has landed";
    EXPECT_NEAR(child("bila11")->y(), S::SECOND_ROW_Y, 0.01);
    // bila11 opens the second row, so bila19 is its ninth ball and stands eight steps to the right
    // of the first.
    EXPECT_NEAR(child("bila19")->x(), S::FIRST_X + 8 * S::STEP_X, 0.01);
    settle(5500);
    for (const std::string name : {"litera1", "litera9", "litera01", "litera09"})
        EXPECT_TRUE(child(name)->visible()) << name;
    EXPECT_FALSE(child("bila5")->visible());
    // Only the second row, whose letters have a 0 in their names, is dimmed.
    EXPECT_DOUBLE_EQ(child("litera02")->alpha(), S::DIMMED_LETTER_ALPHA);
    EXPECT_DOUBLE_EQ(child("litera9")->alpha(), 1.0) << "the first row keeps its alpha";
    // Brings the total to 8.8 s, just past the end set by the timing clip.
    settle(2000);
    EXPECT_EQ(root().currentFrame(), 2) << "the timing clip ends it after about 8.3 s";
}

TEST_F(LogoIntroTest, AClickInAnyPhaseGoesToTheEndAndNoLaterPhaseStarts) {
    // Three moments, all before the intro's own end at about 8.3 s. Each round starts the screen
    // afresh, so no click carries over into the next.
    for (const double phase : {500.0, 4600.0, 6500.0}) {
        start(logoIntro::Initializer::CLASS_NAME);
        settle(phase);
        click();
        settle(100);
        EXPECT_EQ(root().currentFrame(), 2) << phase;
        EXPECT_EQ(child("bila1"), nullptr) << "frame 1's clips are gone";
        click();
        // Nine seconds outlast the whole intro, so a phase or timing clip still running after the
        // click would have shown itself by now.
        settle(9000);
        EXPECT_EQ(root().currentFrame(), 2) << "a second click and the timing clip only keep it there";
        EXPECT_FALSE(debug.any("LogoIntro:"));
    }
}

// --- Game-start emoticons ---

class GameStartEmoticonsTest : public RewardScreensTest {
protected:
    // Both Defaults are set before a test starts its game. `sequence` is ready for use although it
    // is declared last, because members are initialized before the constructor's body runs. The
    // pick is static and would otherwise carry over from an earlier test.
    GameStartEmoticonsTest() {
        Defaults::START_GAME_START_MODULE_SEQUENCE = true;
        Defaults::GAME_START_MODULE_SEQUENCE = sequence;
        GameStartEmoticonsChoice::choosenEmoticon = 0;
    }
    // These settings are shared by the whole process, so they are put back for the tests that
    // follow.
    ~GameStartEmoticonsTest() override {
        Defaults::START_GAME_START_MODULE_SEQUENCE = false;
        Defaults::GAME_START_MODULE_SEQUENCE = nullptr;
    }
    runtime::MovieClip& windowClip() { return *sequence->window()->content(); }
    // Does for the choice window what tapClip does for the screen: its clips hang under the
    // window's content, where tapClip does not look.
    void tapWindowChild(const std::string& name) {
        const auto b = windowClip().getChildByName(name)->getBounds(run_.stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    double emoticonAlpha(int k) {
        return sequence->window()->getButtonByName("bt" + std::to_string(k))->content()->alpha();
    }
    std::shared_ptr<GameStartEmoticonsChoice> sequence = std::make_shared<GameStartEmoticonsChoice>();
};

TEST_F(GameStartEmoticonsTest, TheChildPicksAnEmoticonBeforeTheTaskAndThePickIsKept) {
    start(mod_2_2_1::Initializer::CLASS_NAME);
    ASSERT_TRUE(sequence->window());
    // The task may not exist yet at this point, so the null check comes first; either way nothing
    // must be playing.
    EXPECT_FALSE(module().moduleTask() && module().moduleTask()->isPlaying()) << "the task waits";
    EXPECT_THAT(soundsOn("mainAudioChannel"), ElementsAre("start c_initex.mp3"));
    EXPECT_FALSE(sequence->buttonsEnabled());

    // A tap on an emoticon during the invitation only stops it and opens the choice.
    tapWindowChild("bt1");
    settle();
    EXPECT_TRUE(sequence->buttonsEnabled());
    EXPECT_EQ(GameStartEmoticonsChoice::choosenEmoticon, 0);

    // A touch build: the first tap says the emoticon's word, the second picks it.
    tapWindowChild("bt3");
    settle(600);
    tapWindowChild("bt3");
    settle();
    EXPECT_EQ(GameStartEmoticonsChoice::choosenEmoticon, 3);
    EXPECT_FALSE(sequence->buttonsEnabled());
    EXPECT_DOUBLE_EQ(emoticonAlpha(3), 1.0);
    EXPECT_LT(emoticonAlpha(1), 1.0) << "the others take the disabled look";
    // The last child is drawn on top. The picked emoticon has moved out of its window into the
    // game's graphics.
    EXPECT_EQ(module().graphics()->getChildAt(module().graphics()->numChildren() - 1),
              sequence->window()->getButtonByName("bt3")->content().get())
        << "the emoticon flies on top of the game";

    // Time enough for the flight and the magic after it; only then does the window go and the task
    // begin.
    settle(8000);
    EXPECT_FALSE(sequence->window()) << "the magic's end closes the window";
    const auto main = soundsOn("mainAudioChannel");
    EXPECT_NE(std::find(main.begin(), main.end(), "start aparitie.mp3"), main.end());
    EXPECT_NE(std::find(main.begin(), main.end(), "end magic.mp3"), main.end());
    ASSERT_TRUE(module().moduleTask()) << "then the game's task begins";
    EXPECT_FALSE(debug.any("GameStartEmoticonsChoice:"));
}

TEST_F(GameStartEmoticonsTest, LeavingTheGameWhileTheEmoticonFliesSilencesTheSequence) {
    start(mod_2_2_1::Initializer::CLASS_NAME);
    tapWindowChild("bt1");
    settle();
    tapWindowChild("bt2");
    settle(600);
    tapWindowChild("bt2");
    // A short wait, so that the game is left while the emoticon is still on its way.
    settle(100);
    loader->loadModule(InitializerClass("mod_0_0_0::Initializer"));
    settle(8000);
    // The magic belongs to the end of the flight. Eight seconds later it must still not have
    // started, which shows that leaving ended the whole sequence and not just its picture.
    for (const auto& line : soundsOn("mainAudioChannel"))
        EXPECT_NE(line, "start magic.mp3") << "the magic does not sound over the menu";
    EXPECT_FALSE(sequence->window());
    EXPECT_TRUE(run_.errors().empty()) << run_.errors().front();
}

TEST_F(GameStartEmoticonsTest, TheEmoticonShrinksAlongTheLineFromItsPlaceToBelowZoboThenTheMagicSparkles) {
    start(mod_2_2_1::Initializer::CLASS_NAME);
    ASSERT_TRUE(sequence->window());
    tapWindowChild("bt2");
    settle();
    const auto clipOf = [this](const std::string& name) {
        return std::dynamic_pointer_cast<runtime::MovieClip>(windowClip().getChildByName(name)->shared());
    };
    const auto& graphics = *module().graphics();
    const auto emoticon = clipOf("bt2");
    const auto zobo = clipOf("zobo");
    // Both ends of the flight are measured before the pick, in the coordinates of the game's
    // graphics, because the emoticon changes its parent when it takes off and its x and y then
    // count in that space.
    const auto from = graphics.globalToLocal(emoticon->localToGlobal({0, 0}));
    const auto zoboAt = graphics.globalToLocal(zobo->parent()->localToGlobal({zobo->x(), zobo->y()}));
    const double fromScale = emoticon->scaleX();
    // Guards the division below: with equal scales the progress could not be worked out.
    ASSERT_NE(fromScale, EmoticonFlight::FLY_SCALE);

    tapWindowChild("bt2");
    settle(600);
    tapWindowChild("bt2");
    settle(EmoticonFlight::FLY_MS / 2);
    ASSERT_EQ(emoticon->parent(), &graphics) << "it flies on top of the game";
    // Progress is read from the scale and not from the clock, so the check does not depend on how
    // many frames have run. A shrink from 1.0 to 0.5, for instance, caught at 0.75 would give p =
    // 0.5, and both coordinates must then be halfway along the line.
    const double p = (emoticon->scaleX() - fromScale) / (EmoticonFlight::FLY_SCALE - fromScale);
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);
    EXPECT_DOUBLE_EQ(emoticon->scaleY(), emoticon->scaleX());
    EXPECT_NEAR(emoticon->x(), from.x + (zoboAt.x - from.x) * p, 0.01);
    EXPECT_NEAR(emoticon->y(), from.y + (zoboAt.y + EmoticonFlight::FLY_BELOW_ZOBO - from.y) * p, 0.01);

    // Half the flight has passed already, so a full flight time more is sure to go past its end.
    settle(EmoticonFlight::FLY_MS);
    EXPECT_EQ(emoticon->parent(), nullptr) << "it is gone once it reached Zobo";
    const auto magic = clipOf("magie");
    // Any frame past the first shows that the sparkle has begun to play.
    EXPECT_GE(magic->currentFrame(), 2);
    const auto main = soundsOn("mainAudioChannel");
    EXPECT_NE(std::find(main.begin(), main.end(), "start " + EmoticonFlight::MAGIC), main.end());
}

} // namespace
