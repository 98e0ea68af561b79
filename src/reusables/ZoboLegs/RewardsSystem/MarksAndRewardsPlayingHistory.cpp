/*
 * Holds the level marks and reward counters in one process-wide state, which initialize fills from
 * the file. Setters change that state and then hand the whole array of one key to
 * JSONDataProvider, which rewrites the file, while getters answer from memory. MarksFileContent
 * translates between the stored JSON and the numbers. Setters and getters of single values go
 * through initialized() and throw until initialize has run.
 */
#include "reusables/ZoboLegs/RewardsSystem/MarksAndRewardsPlayingHistory.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider.hpp"
#include "reusables/ZoboLegs/RewardsSystem/MarksFileContent.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <memory>
#include <string>

namespace zobolegs {
namespace {

using Engine = MarksAndRewardsPlayingHistory;
// Both classes declare these sizes, and initialize copies the counters from one to the other, so a
// change to one side alone stops the build.
static_assert(Engine::REWARD_TYPES_COUNT == MarksFileContent::REWARD_TYPES_COUNT);
static_assert(Engine::REWARD_TYPE_REWARDS_COUNT == MarksFileContent::REWARD_TYPE_REWARDS_COUNT);

// A non-null dataProvider is the sign that initialize has run; the other two fields mean nothing
// before that.
struct State {
    std::vector<LevelMarkData> levelsMarks;
    std::array<MarksFileContent::Counters, Engine::REWARD_TYPES_COUNT> collectedRewards{};
    std::unique_ptr<JSONDataProvider> dataProvider;
};

// The static is built on first use, so it does not depend on the initialization order of other
// globals.
State& state() {
    static State engine;
    return engine;
}

State& initialized() {
    State& s = state();
    if (!s.dataProvider)
        throw runtime::Error("MarksAndRewardsPlayingHistory error: initialize() has not run yet");
    return s;
}

bool inRewardRange(int rewardTypeIndex, int rewardIndex) {
    return rewardTypeIndex >= 1 && rewardTypeIndex <= Engine::REWARD_TYPES_COUNT && rewardIndex >= 1 &&
           rewardIndex <= Engine::REWARD_TYPE_REWARDS_COUNT;
}

} // namespace

void MarksAndRewardsPlayingHistory::initialize(const LevelsTree& gamesTree, runtime::DesktopWrapper& files) {
    State& s = state();
    // A repeated call is ignored even when it brings another table; unload() must come first.
    if (s.dataProvider) return;
    // If building the provider throws, the pointer stays null and initialize can be called again.
    s.dataProvider = std::make_unique<JSONDataProvider>(files, Defaults::PLAYING_HYSTORY_FILE_PATH,
                                                        Defaults::MARKS_AND_REWARDS_FILE_NAME);
    const MarksFileContent stored = MarksFileContent::read(s.dataProvider->data(), gamesTree.size());
    s.levelsMarks.clear();
    for (std::size_t row = 0; row < gamesTree.size(); ++row) {
        const auto& [domain, game, level] = gamesTree[row];
        // Marks are matched to levels by row alone, as the file stores no level indices: inserting
        // or reordering table rows gives stored marks to other levels. The index is in range
        // because read returns one mark for each row.
        s.levelsMarks.emplace_back(domain, game, level, stored.marks[row]);
    }
    s.collectedRewards = stored.collectedRewards;
}

void MarksAndRewardsPlayingHistory::setLevelMark(int indexDomeniu, int indexJoc, int indexNivel,
                                                 int calificativ) {
    State& s = initialized();
    std::vector<double> marks;
    // The file's array is positional, so every mark is collected in table order, not just the
    // changed one. If a level stands in the table twice, both records take the mark.
    for (LevelMarkData& record : s.levelsMarks) {
        if (record.isLevel(indexDomeniu, indexJoc, indexNivel)) record.mark = calificativ;
        marks.push_back(record.mark);
    }
    s.dataProvider->saveObject(MarksFileContent::LEVELS_MARKS, MarksFileContent::numbersToJson(marks));
}

int MarksAndRewardsPlayingHistory::getLevelMark(int indexDomeniu, int indexJoc, int indexNivel) {
    for (const LevelMarkData& record : initialized().levelsMarks)
        if (record.isLevel(indexDomeniu, indexJoc, indexNivel))
            return MarksFileContent::wholeNumber(record.mark);
    return 0;
}

void MarksAndRewardsPlayingHistory::rewardCollected(int rewardTypeIndex, int rewardIndex) {
    State& s = initialized();
    if (!inRewardRange(rewardTypeIndex, rewardIndex)) {
        runtime::debugLog("MarksAndRewardsPlayingHistory.rewardCollected: there is no reward " +
                          std::to_string(rewardIndex) + " of type " + std::to_string(rewardTypeIndex) +
                          "; nothing is counted");
        return;
    }
    // Callers count from 1 and the arrays from 0: reward 3 of type 2 is collectedRewards[1][2],
    // saved under "collectedRewards_2". The range check above must come first.
    auto& counters = s.collectedRewards[static_cast<std::size_t>(rewardTypeIndex - 1)];
    counters[static_cast<std::size_t>(rewardIndex - 1)] += 1;
    s.dataProvider->saveObject(MarksFileContent::collectedRewardsKey(rewardTypeIndex),
                               MarksFileContent::numbersToJson(counters));
}

int MarksAndRewardsPlayingHistory::getCollectedRewardsCount(int rewardTypeIndex, int rewardIndex) {
    const State& s = initialized();
    if (!inRewardRange(rewardTypeIndex, rewardIndex)) return 0;
    // The counter is kept as a double, so a stored 2.7 is answered as 2 and becomes 3.7 after one
    // more reward.
    return MarksFileContent::wholeNumber(s.collectedRewards[static_cast<std::size_t>(rewardTypeIndex - 1)]
                                                           [static_cast<std::size_t>(rewardIndex - 1)]);
}

// Does not require initialize: the list is simply empty before it. The reference is to the shared
// state, so it shows later changes and is emptied by unload().
const std::vector<LevelMarkData>& MarksAndRewardsPlayingHistory::levelsMarks() {
    return state().levelsMarks;
}

void MarksAndRewardsPlayingHistory::unload() {
    // Replacing the state also destroys the provider, which lets initialize pass its first check
    // again.
    state() = State{};
}

} // namespace zobolegs
