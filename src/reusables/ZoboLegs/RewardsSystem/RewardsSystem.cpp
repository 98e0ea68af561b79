/*
 * Forwards progress calls to two engines held in one static State: one answers for completed and
 * rewarded games, the other for level marks and collected rewards. initialize has to run first, as
 * the forwarding calls go through initialized(), which throws while either engine is null. The
 * coins per domain sit in the same State but need no engine, so they can be counted and read
 * before initialize too. resetPlayingHistory spans both engines and puts their writes under one
 * commit.
 */
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider.hpp"
#include "reusables/ZoboLegs/RewardsSystem/LevelMarkData.hpp"
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace zobolegs {
namespace {

// Everything that belongs to a run is kept here, so that unload can drop it by assigning a fresh
// State. `files` is not owned: it points at the wrapper handed to initialize and is null until
// then.
struct State {
    std::shared_ptr<PlayingHistoryEngine> playingHistory;
    std::shared_ptr<MarksEngine> marks;
    runtime::DesktopWrapper* files = nullptr;
    std::map<std::string, int> domainCoins;
    // Made by resetPlayingHistory only.
    std::unique_ptr<JSONDataProvider> dataProvider;
    std::vector<LevelMarkData> levelsMarks;
};

// Built on the first call, so it is ready whatever the order in which static objects of other
// source files are constructed.
State& state() {
    static State facade;
    return facade;
}

// Callers dereference the result's engines without a test of their own, and resetPlayingHistory
// also `files`, which initialize sets together with them.
State& initialized() {
    State& s = state();
    if (!s.playingHistory || !s.marks)
        throw runtime::Error("RewardsSystem error: initialize() has not run yet");
    return s;
}

PlayingHistoryEngine& playingHistory() {
    return *initialized().playingHistory;
}

MarksEngine& marks() {
    return *initialized().marks;
}

// Domain 3 gives "domain_3". getDomainReward and domainRewardEarned must build the key the same
// way, or earned coins would not be found again.
std::string domainKey(int domainIndex) {
    return "domain_" + std::to_string(domainIndex);
}

} // namespace

void RewardsSystem::initialize(const LevelsTree& gamesTree,
                               const RewardableGames& /*gamesPerDomainCountersList*/,
                               runtime::DesktopWrapper& files) {
    State& s = state();
    // Both engines are created and initialized as locals before the State is touched, so a throw
    // from either leaves the State's pointers as they were.
    auto history = Defaults::PLAYING_HISTORY_ENGINE_CLASS.create<PlayingHistoryEngine>();
    auto marksEngine = Defaults::MARKS_REWARDS_SYSTEM_CLASS.create<MarksEngine>();
    // The same table that allGamesWereCompleted walks, so the games asked about there are those
    // the engine was given.
    history->initialize(Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, files);
    marksEngine->initialize(gamesTree, files);
    s.playingHistory = std::move(history);
    s.marks = std::move(marksEngine);
    s.files = &files;
}

void RewardsSystem::setGameCompleted(int domainIndex, int gameIndex) {
    playingHistory().setGameCompleted(domainIndex, gameIndex);
}

bool RewardsSystem::getGameCompleted(int domainIndex, int gameIndex) {
    return playingHistory().getGameCompleted(domainIndex, gameIndex);
}

bool RewardsSystem::getDomainCompleted(int domainIndex) {
    return playingHistory().getDomainCompleted(domainIndex);
}

void RewardsSystem::setDomainAwarded(int domainIndex) {
    playingHistory().setDomainAwarded(domainIndex);
}

bool RewardsSystem::getDomainAwarded(int domainIndex) {
    return playingHistory().getDomainAwarded(domainIndex);
}

void RewardsSystem::setGameAwarded(int domainIndex, int gameIndex) {
    playingHistory().setGameAwarded(domainIndex, gameIndex);
}

bool RewardsSystem::getGameAwarded(int domainIndex, int gameIndex) {
    return playingHistory().getGameAwarded(domainIndex, gameIndex);
}

void RewardsSystem::setLevelMark(int indexDomeniu, int indexJoc, int indexNivel, int calificativ) {
    marks().setLevelMark(indexDomeniu, indexJoc, indexNivel, calificativ);
}

int RewardsSystem::getLevelMark(int indexDomeniu, int indexJoc, int indexNivel) {
    return marks().getLevelMark(indexDomeniu, indexJoc, indexNivel);
}

int RewardsSystem::getGameLevelsCount(int domainIndex, int gameIndex) {
    const auto& tree = Defaults::DOMAINS_GAMES_LEVELS_TREE;
    // With rows {1,2,1}, {1,2,2} and {1,3,1}, domain 1 and game 2 count 2 levels; a pair without
    // rows counts 0. Needs no engine, as only the table of Defaults is read.
    return static_cast<int>(std::count_if(tree.begin(), tree.end(), [&](const std::array<int, 3>& row) {
        return row[0] == domainIndex && row[1] == gameIndex;
    }));
}

void RewardsSystem::rewardCollected(int rewardTypeIndex, int rewardIndex) {
    marks().rewardCollected(rewardTypeIndex, rewardIndex);
}

int RewardsSystem::getCollectedRewardsCount(int rewardTypeIndex, int rewardIndex) {
    return marks().getCollectedRewardsCount(rewardTypeIndex, rewardIndex);
}

bool RewardsSystem::playingHistoryExists() {
    return playingHistory().playingHistoryExists();
}

void RewardsSystem::resetPlayingHistory() {
    State& s = initialized();
    // Both files change together or not at all: a history cleared with its marks kept, or the other
    // way round, is a state nobody chose.
    runtime::DesktopWrapper::SaveGroup together(*s.files);
    s.playingHistory->resetPlayingHistory();
    nlohmann::json zeros = nlohmann::json::array();
    s.levelsMarks.clear();
    // One pass fills `zeros` and levelsMarks in row order, so entry i of each belongs to row i of
    // the tree, while the engine is told the same zero by domain, game and level.
    for (const auto& [domain, game, level] : Defaults::DOMAINS_GAMES_LEVELS_TREE) {
        zeros.push_back(0);
        s.levelsMarks.emplace_back(domain, game, level, 0);
        s.marks->setLevelMark(domain, game, level, 0);
    }
    // The facade's own reading of the marks file comes after the engine's writes, so that its write
    // carries what the engine has just written (counters included) rather than an older state.
    s.dataProvider = std::make_unique<JSONDataProvider>(*s.files, Defaults::PLAYING_HYSTORY_FILE_PATH,
                                                        Defaults::MARKS_AND_REWARDS_FILE_NAME);
    s.dataProvider->saveObject("levelsMarks", std::move(zeros));
    if (!together.commit())
        throw runtime::Error("RewardsSystem.resetPlayingHistory: the progress files could not be written; "
                             "they stay as they were");
}

int RewardsSystem::getDomainReward(int domainIndex) {
    const auto& coins = state().domainCoins;
    // Looked up with find rather than [], so that asking about a domain without coins adds no
    // entry for it.
    const auto it = coins.find(domainKey(domainIndex));
    return it == coins.end() ? 0 : it->second;
}

void RewardsSystem::domainRewardEarned(int domainIndex, int earnedPoints) {
    // A missing key starts at 0, so earning 5 and then 3 leaves 8. Nothing is saved here: unload
    // drops the sum.
    state().domainCoins[domainKey(domainIndex)] += earnedPoints;
}

bool RewardsSystem::allGamesWereCompleted() {
    const auto& table = Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES;
    // The table is indexed from 0 while domains are numbered from 1, hence `domain + 1` for the
    // query. The walk ends at the first game not completed; a table without games answers true.
    for (std::size_t domain = 0; domain < table.size(); ++domain)
        for (const int game : table[domain])
            if (!getGameCompleted(static_cast<int>(domain + 1), game)) return false;
    return true;
}

void RewardsSystem::unload() {
    // Uses state() rather than initialized(), so unloading before initialize, or twice, does not
    // throw. The engines must unload before the State is replaced, since that drops the pointers
    // needed to reach them.
    State& s = state();
    if (s.playingHistory) s.playingHistory->unload();
    if (s.marks) s.marks->unload();
    s = State{};
}

} // namespace zobolegs
