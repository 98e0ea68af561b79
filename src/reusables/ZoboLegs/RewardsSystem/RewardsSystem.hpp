#pragma once

#include <array>
#include <vector>

namespace runtime {
class DesktopWrapper;
}

namespace zobolegs {

// The one entry point for progress: completed and rewarded games (the played-games engine), level marks
// and collected rewards (the marks engine), and the coins earned per domain in this run (memory only).
// The engines are the classes that PLAYING_HISTORY_ENGINE_CLASS and MARKS_REWARDS_SYSTEM_CLASS of
// Defaults name; every operation that changes progress has written its file when it returns. Domains,
// games, levels, reward types and rewards are numbered from 1. Static only.
class RewardsSystem {
public:
    using LevelsTree = std::vector<std::array<int, 3>>;
    using RewardableGames = std::vector<std::vector<int>>;

    RewardsSystem() = delete;

    // Once at start-up: the played-games engine with REWARDABLE_GAMES_PER_DOMAIN_INDEXES of Defaults
    // (the second argument is not read), then the marks engine with `gamesTree`. The files go through
    // `files`, which must outlive the run's progress (an absent wrapper keeps progress for the run only).
    static void initialize(const LevelsTree& gamesTree, const RewardableGames& gamesPerDomainCountersList,
                           runtime::DesktopWrapper& files);

    static void setGameCompleted(int domainIndex, int gameIndex);
    static bool getGameCompleted(int domainIndex, int gameIndex);
    static bool getDomainCompleted(int domainIndex);
    static void setDomainAwarded(int domainIndex);
    static bool getDomainAwarded(int domainIndex);
    static void setGameAwarded(int domainIndex, int gameIndex);
    static bool getGameAwarded(int domainIndex, int gameIndex);

    static void setLevelMark(int indexDomeniu, int indexJoc, int indexNivel, int calificativ);
    static int getLevelMark(int indexDomeniu, int indexJoc, int indexNivel);
    // The rows of DOMAINS_GAMES_LEVELS_TREE with that domain and game.
    static int getGameLevelsCount(int domainIndex, int gameIndex);

    static void rewardCollected(int rewardTypeIndex, int rewardIndex);
    static int getCollectedRewardsCount(int rewardTypeIndex, int rewardIndex);

    // Whether some game was already completed at start-up.
    static bool playingHistoryExists();
    // Every game not completed and not rewarded, every mark 0, both files written; the collected-reward
    // counters and the coins stay.
    static void resetPlayingHistory();

    // Coins of the domain in this run; 0 before any.
    static int getDomainReward(int domainIndex);
    static void domainRewardEarned(int domainIndex, int earnedPoints);

    // Whether every rewardable game is completed.
    static bool allGamesWereCompleted();

    // Ends the run's progress: the engines drop their state and the coins go (the files stay as
    // written), so that initialize can run again.
    static void unload();
};

} // namespace zobolegs
