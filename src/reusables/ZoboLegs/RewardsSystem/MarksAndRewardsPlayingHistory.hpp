#pragma once

#include "reusables/ZoboLegs/RewardsSystem/LevelMarkData.hpp"

#include <array>
#include <vector>

namespace runtime {
class DesktopWrapper;
}

namespace zobolegs {

// The marks engine: a mark for every level of the level table and how often each reward of the
// end-of-level choice was collected, kept in "marks_rewards.txt" as one JSON object with the keys
// "levelsMarks" (the marks in table order) and "collectedRewards_1" to "collectedRewards_3" (ten counters
// each). Other keys of the file are kept. Numbers count from 1. Purely static.
class MarksAndRewardsPlayingHistory {
public:
    using LevelsTree = std::vector<std::array<int, 3>>;
    static constexpr int REWARD_TYPES_COUNT = 3; // 1 object, 2 sound, 3 animation
    static constexpr int REWARD_TYPE_REWARDS_COUNT = 10;

    MarksAndRewardsPlayingHistory() = delete;

    // Reads the marks and counters from the file in the progress folder; what is missing or no number
    // counts as 0. Only the first call of a run does anything. `files` must outlive the engine's state.
    static void initialize(const LevelsTree& gamesTree, runtime::DesktopWrapper& files);

    // Gives the matching level the mark and writes every mark, even when no level matched.
    static void setLevelMark(int indexDomeniu, int indexJoc, int indexNivel, int calificativ);
    // The mark cut to a whole number; 0 for a level that is not in the table.
    static int getLevelMark(int indexDomeniu, int indexJoc, int indexNivel);

    // Counts the reward once and writes that type's ten counters. A type outside 1-3 or a number outside
    // 1-10 counts nothing and writes nothing.
    static void rewardCollected(int rewardTypeIndex, int rewardIndex);
    // 0 outside the ranges.
    static int getCollectedRewardsCount(int rewardTypeIndex, int rewardIndex);

    static const std::vector<LevelMarkData>& levelsMarks();

    // Drops the run's state (the file stays as written), so that initialize can run again.
    static void unload();
};

} // namespace zobolegs
