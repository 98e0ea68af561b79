#include "game/mainRoad/MainRoadScene.hpp"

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
    RewardScreensTest() { startRun(); }

    void startRun() {
        forgetProgress();
        desktop = std::make_unique<runtime::DesktopWrapper>(
            runtime::DesktopWrapper::Presence::Present,
            runtime::DesktopWrapperOptions{temp / "app", temp / "appdata", temp / "tmp"});
        Defaults::PLAYING_HYSTORY_FILE_PATH = desktop->applicationDataFolder() + "Korvalo\\ZoboTap - Tikolo";
        switchSeparatorAsStartUpDoes();
        RewardsSystem::initialize(Defaults::DOMAINS_GAMES_LEVELS_TREE,
                                  Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, *desktop);
    }
    fs::path progressFolder() const { return temp / "appdata/Korvalo/ZoboTap - Tikolo"; }
    std::string file(const std::string& name) const { return TempFolder::read(progressFolder() / name); }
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
        if (loaded.size() == 1) tapClip(button);
        settle(600);
    }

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

    loaded.clear();
    answer(playingHistoryLoader::ModuleCode::NO);
    EXPECT_THAT(loaded, ElementsAre(playingHistoryLoader::Initializer::CLASS_NAME, "mod_0_0_0::Initializer"));
    EXPECT_EQ(file("playingHistory.txt"), "string:playedGames:false,false,false,false,false,false");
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
    startRun();
    // A folder in the file's place cannot be replaced by a file.
    fs::remove(progressFolder() / "playingHistory.txt");
    fs::create_directory(progressFolder() / "playingHistory.txt");
    answer(playingHistoryLoader::ModuleCode::NO);
    EXPECT_THAT(loaded, ElementsAre(playingHistoryLoader::Initializer::CLASS_NAME, "mod_0_0_0::Initializer"));
    EXPECT_TRUE(debug.any("was not written"));
    EXPECT_TRUE(fs::is_directory(progressFolder() / "playingHistory.txt"));
    EXPECT_FALSE(RewardsSystem::getGameCompleted(1, 1)) << "cleared for this run all the same";
}

} // namespace
