/*
 * Drives the static RewardsSystem calls and compares their answers with the history and marks
 * files on disk. Calling startRun() a second time in a test stands for a restart: memory is
 * dropped, so what is still known afterwards was read from those files. Completions, marks and
 * collected rewards survive it, while coins do not. A build with an absent wrapper goes through
 * the same calls with nothing on disk, and the last test puts its own engine behind them through
 * the settings.
 */
#include "ProgressFixture.hpp"

using nlohmann::json;
using zobolegs::Defaults;
using zobolegs::RewardsSystem;

namespace {

// Domain and game, in the order of the slots in the playedGames record. Domain 2 has two games, so
// five domains give six slots, and game 1 of domain 5 is the last.
const std::vector<std::pair<int, int>> REWARDABLE_GAMES = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}};

} // namespace

class RewardsSystemTest : public ProgressFixture {};

// One long scenario over two runs: the first run builds up each kind of progress, then the files
// are checked, and the second run shows which kinds come back.
TEST_F(RewardsSystemTest, CompletionsAwardsMarksAndCoinsAcrossDomainsAndRuns) {
    startRun();
    EXPECT_FALSE(RewardsSystem::playingHistoryExists());
    EXPECT_FALSE(RewardsSystem::allGamesWereCompleted());

    RewardsSystem::setGameCompleted(2, 2);
    EXPECT_TRUE(RewardsSystem::getGameCompleted(2, 2));
    EXPECT_FALSE(RewardsSystem::getDomainCompleted(2)) << "game 1 of domain 2 is not completed";
    // Game 2 came first on purpose: a domain is complete once all its games are, whatever their
    // order.
    RewardsSystem::setGameCompleted(2, 1);
    EXPECT_TRUE(RewardsSystem::getDomainCompleted(2));
    EXPECT_FALSE(RewardsSystem::getDomainAwarded(2));
    RewardsSystem::setDomainAwarded(2);
    // Awards to a domain and to its games are kept apart, so awarding domain 2 and its game 1
    // leaves game 2 without one.
    RewardsSystem::setGameAwarded(2, 1);
    EXPECT_TRUE(RewardsSystem::getDomainAwarded(2));
    EXPECT_TRUE(RewardsSystem::getGameAwarded(2, 1));
    EXPECT_FALSE(RewardsSystem::getGameAwarded(2, 2));

    // The mark lands in slot 5 of levelsMarks, counted from 0: two levels of game 1,1, one of 2,1
    // and two of 2,2 come before level 3 of 2,2.
    RewardsSystem::setLevelMark(2, 2, 3, 4);
    // Rewards are numbered from 1, so reward 10 is the last of ten slots, and each call adds one
    // to its count.
    RewardsSystem::rewardCollected(3, 10);
    RewardsSystem::rewardCollected(3, 10);
    EXPECT_EQ(RewardsSystem::getLevelMark(2, 2, 3), 4);
    EXPECT_EQ(RewardsSystem::getCollectedRewardsCount(3, 10), 2);

    EXPECT_EQ(RewardsSystem::getDomainReward(3), 0);
    // Coins add up per domain: 1 + 1 gives 2 for domain 3, and the 5 for domain 1 does not touch
    // it.
    RewardsSystem::domainRewardEarned(3, 1);
    RewardsSystem::domainRewardEarned(3, 1);
    RewardsSystem::domainRewardEarned(1, 5);
    EXPECT_EQ(RewardsSystem::getDomainReward(3), 2);
    EXPECT_EQ(RewardsSystem::getDomainReward(1), 5);

    // Both games of domain 2 are completed a second time here, which changes nothing.
    for (const auto& [domain, game] : REWARDABLE_GAMES)
        RewardsSystem::setGameCompleted(domain, game);
    EXPECT_TRUE(RewardsSystem::allGamesWereCompleted());
    EXPECT_EQ(history(), "string:playedGames:true,true,true,true,true,true");
    EXPECT_EQ(marks()["levelsMarks"], json::parse("[0,0,0,0,0,4,0,0,0]"));
    EXPECT_EQ(marks()["collectedRewards_3"], json::parse("[0,0,0,0,0,0,0,0,0,2]"));

    startRun();
    EXPECT_TRUE(RewardsSystem::playingHistoryExists());
    EXPECT_TRUE(RewardsSystem::allGamesWereCompleted());
    // Game 2 of domain 2 was never awarded in the first run; its completion read from disk is what
    // makes it count now.
    EXPECT_TRUE(RewardsSystem::getGameAwarded(2, 2)) << "completed games count as rewarded in a new run";
    EXPECT_EQ(RewardsSystem::getLevelMark(2, 2, 3), 4);
    EXPECT_EQ(RewardsSystem::getCollectedRewardsCount(3, 10), 2);
    EXPECT_EQ(RewardsSystem::getDomainReward(3), 0) << "coins last for one run";
}

TEST_F(RewardsSystemTest, LevelsAreCountedFromTheLevelTable) {
    startRun();
    // Domain, game and expected number of levels. The counts add up to nine, the length of the
    // levelsMarks list. The last two cases, an unknown domain and an unknown game, give 0 instead
    // of failing.
    const std::vector<std::tuple<int, int, int>> cases = {{1, 1, 2}, {2, 1, 1}, {2, 2, 3}, {3, 1, 1},
                                                          {4, 1, 1}, {5, 1, 1}, {6, 1, 0}, {1, 2, 0}};
    for (const auto& [domain, game, levels] : cases)
        EXPECT_EQ(RewardsSystem::getGameLevelsCount(domain, game), levels) << domain << "," << game;
}

TEST_F(RewardsSystemTest, AResetClearsCompletionsAndMarksButKeepsRewardsAndCoins) {
    // Has to be on disk before startRun(), which is when the marks are read. No history file is
    // written, and that decides the playingHistoryExists() check further down.
    writeMarks(R"({"collectedRewards_1":[1,1,1,1,1,1,1,1,1,1],"levelsMarks":[9,9,9,9,9,9,9,9,9]})");
    startRun();
    RewardsSystem::setGameCompleted(1, 1);
    RewardsSystem::rewardCollected(2, 3);
    RewardsSystem::domainRewardEarned(4, 1);

    RewardsSystem::resetPlayingHistory();
    for (const auto& [domain, game, level] : Defaults::DOMAINS_GAMES_LEVELS_TREE)
        EXPECT_EQ(RewardsSystem::getLevelMark(domain, game, level), 0);
    for (const auto& [domain, game] : REWARDABLE_GAMES)
        EXPECT_FALSE(RewardsSystem::getGameCompleted(domain, game));
    EXPECT_EQ(RewardsSystem::getCollectedRewardsCount(2, 3), 1);
    EXPECT_EQ(RewardsSystem::getDomainReward(4), 1);
    // The flag tells what was found at the start. setGameCompleted has written a history file
    // since then, yet the answer stays false until the next start.
    EXPECT_FALSE(RewardsSystem::playingHistoryExists()) << "the start-up flag stays as it was";

    EXPECT_EQ(history(), "string:playedGames:false,false,false,false,false,false");
    // Compared as parsed JSON, so the order of the keys in the file does not matter. Reward 3 of
    // domain 2 is the third slot of a list that did not exist before.
    EXPECT_EQ(marks(), json::parse(R"({"levelsMarks":[0,0,0,0,0,0,0,0,0],
                                       "collectedRewards_1":[1,1,1,1,1,1,1,1,1,1],
                                       "collectedRewards_2":[0,0,1,0,0,0,0,0,0,0]})"));
}

TEST_F(RewardsSystemTest, ABuildWithoutTheWrapperKeepsProgressForTheRunOnly) {
    configure({"ANDROID", "compiledWithPlayer", "NoDebug"});
    // Replaces the wrapper made by the fixture's constructor, and must come before startRun(),
    // which hands the current one to the engines.
    useWrapper(Presence::Absent);
    startRun();
    RewardsSystem::setGameCompleted(1, 1);
    RewardsSystem::setLevelMark(1, 1, 2, 3);
    RewardsSystem::rewardCollected(1, 1);
    RewardsSystem::resetPlayingHistory();
    RewardsSystem::setGameCompleted(3, 1);
    EXPECT_TRUE(RewardsSystem::getGameCompleted(3, 1));
    EXPECT_EQ(RewardsSystem::getCollectedRewardsCount(1, 1), 1);
    EXPECT_FALSE(exists(temp / "data")) << "nothing is made or written";

    // With no file to read, forgetting the run loses the completion and the collected reward.
    startRun();
    EXPECT_FALSE(RewardsSystem::getGameCompleted(3, 1));
    EXPECT_EQ(RewardsSystem::getCollectedRewardsCount(1, 1), 0);
    EXPECT_TRUE(debug.lines.empty()) << "an absent file service is no failure";
}

namespace {

// A played-games engine that writes down what it is asked.
struct RecordingEngine final : zobolegs::PlayingHistoryEngine {
    // Static because the registry creates the engine and the test holds no instance to ask. It
    // outlives a single engine, so the test empties it first.
    static inline std::vector<std::string> calls;
    void initialize(const RewardableGames& games, runtime::DesktopWrapper&) override {
        calls.push_back("initialize " + std::to_string(games.size()) + " domains");
    }
    // The completion queries answer true, so allGamesWereCompleted() can hold after a single
    // setGameCompleted call, which shows that the answer comes from this engine.
    bool getDomainCompleted(int) override { return true; }
    void setGameCompleted(int d, int g) override {
        calls.push_back("setGameCompleted " + std::to_string(d) + "," + std::to_string(g));
    }
    bool getGameCompleted(int, int) override { return true; }
    void setDomainAwarded(int) override {}
    bool getDomainAwarded(int) override { return false; }
    void setGameAwarded(int, int) override {}
    bool getGameAwarded(int, int) override { return false; }
    void resetPlayingHistory() override {}
    bool playingHistoryExists() override { return true; }
    void unload() override { calls.push_back("unload"); }
};

} // namespace

TEST_F(RewardsSystemTest, TheEnginesAreTheOnesTheSettingsNameAndTheTableComesFromTheSettings) {
    RecordingEngine::calls.clear();
    zobolegs::ClassRegistry<zobolegs::PlayingHistoryEngine>::add<RecordingEngine>("tests::RecordingEngine");
    // Set before initialize(), which picks the engine by this name.
    Defaults::PLAYING_HISTORY_ENGINE_CLASS = zobolegs::ClassRef("tests::RecordingEngine");

    // The table passed here is empty, yet the engine reports five domains: the one it receives is
    // the settings' table, not this argument.
    RewardsSystem::initialize(Defaults::DOMAINS_GAMES_LEVELS_TREE, {}, *wrapper);
    RewardsSystem::setGameCompleted(4, 1);
    EXPECT_TRUE(RewardsSystem::allGamesWereCompleted());
    // Gives the third recorded call, so it has to come before the comparison instead of being left
    // to the fixture's destructor.
    RewardsSystem::unload();
    zobolegs::ClassRegistry<zobolegs::PlayingHistoryEngine>::remove("tests::RecordingEngine");

    EXPECT_EQ(RecordingEngine::calls,
              (std::vector<std::string>{"initialize 5 domains", "setGameCompleted 4,1", "unload"}));
    EXPECT_FALSE(exists(historyPath())) << "the shipped engine was never made";
    // The marks engine was not replaced, and it makes its file at the start, before any mark is
    // set.
    EXPECT_TRUE(exists(marksPath()));
}
