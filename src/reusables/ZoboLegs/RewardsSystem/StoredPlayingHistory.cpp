/*
 * Keeps one slot per game for each domain, true, false or empty, and saves them as a single text
 * record through a TextDataProvider. initialize either rebuilds the slots from the file or starts
 * a fresh history; the other operations then work on the static State. Changes to completion are
 * written at once by savePlayingHistory, whereas reward flags stay in memory and are derived again
 * from the completed games at the next start. unload must come before a second initialize.
 */
#include "reusables/ZoboLegs/RewardsSystem/StoredPlayingHistory.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/RewardsSystem/PlayedGamesRecord.hpp"
#include "reusables/ZoboLegs/RewardsSystem/TextDataProvider.hpp"
#include "runtime/core/Error.hpp"

#include <algorithm>
#include <memory>
#include <string>

namespace zobolegs {
namespace {

// Name of the record in the file. Under another name, initialize would find no history in files
// already written and start afresh.
const std::string PLAYED_GAMES = "playedGames";

// playedGames doubles as the mark that initialize has run: null before it and after unload.
// awardedGames and awardedDomains are indexed by domain like playedGames, so the three are always
// refilled together.
struct State {
    StoredPlayingHistory::RewardableGames rewardableGamesPerDomainIndexes;
    std::optional<StoredPlayingHistory::Slots> playedGames;
    StoredPlayingHistory::Slots awardedGames;
    std::vector<bool> awardedDomains;
    std::unique_ptr<TextDataProvider> textDataProvider;
    bool playingHistoryExists = true;
};

State& state() {
    static State engine;
    return engine;
}

// Also guards resetPlayingHistory, which initialize calls itself; initialize must therefore have
// set the provider and playedGames by then.
State& initialized() {
    State& s = state();
    if (!s.playedGames || !s.textDataProvider)
        throw runtime::Error("StoredPlayingHistory error: initialize() has not run yet");
    return s;
}

std::string domainError(const char* operation) {
    return std::string("StoredPlayingHistory.") + operation +
           "() error: param_domainIndex este inafara domeniului de indecsi pentru domeniile existente";
}

std::string gameError(const char* operation) {
    return std::string("StoredPlayingHistory.") + operation +
           "() error: param_gameIndex este inafara domeniului de indecsi pentru jocurile existente";
}

// The lower bound is needed because 0 would pass the size test, and the callers' `domainIndex - 1`
// would then wrap to a huge index.
bool inDomainRange(int domainIndex) {
    return domainIndex >= 1 && static_cast<std::size_t>(domainIndex) <= state().awardedDomains.size();
}

} // namespace

void StoredPlayingHistory::initialize(const RewardableGames& rewardableGamesPerDomainIndexes,
                                      runtime::DesktopWrapper& files) {
    State& s = state();
    // Refuses before anything is replaced, so a second call leaves the running history intact.
    if (s.playedGames)
        throw runtime::Error("StoredPlayingHistory.initialize() error: clasa este deja initializata; "
                             "initializarea se face o singura data.");
    s.rewardableGamesPerDomainIndexes = rewardableGamesPerDomainIndexes;
    // Constructing the provider already reads the file, so the record can be asked for straight
    // away.
    s.textDataProvider = std::make_unique<TextDataProvider>(files, Defaults::PLAYING_HYSTORY_FILE_PATH,
                                                            Defaults::PLAYING_HYSTORY_FILE_NAME);
    const auto history = PlayedGamesRecord::read(s.textDataProvider->getString(PLAYED_GAMES),
                                                 s.rewardableGamesPerDomainIndexes);
    if (!history) {
        // A file that held something but no history is damage, not a first start: it is set aside.
        if (!s.textDataProvider->loadedTextIsEmpty())
            s.textDataProvider->setFileAside("holds no playing history and is started afresh");
        s.playingHistoryExists = false;
        // An empty value, not null, is required first: resetPlayingHistory goes through
        // initialized(), which throws while playedGames is null. The reset then fills the slots
        // and writes the file.
        s.playedGames.emplace();
        resetPlayingHistory();
        return;
    }
    s.playedGames = history->slots;
    // Copying the slots makes a completed game count as rewarded, so its reward is not due again;
    // false and empty slots carry over unchanged.
    s.awardedGames = history->slots;
    s.awardedDomains.clear();
    bool someCompleted = false;
    for (const auto& domain : history->slots) {
        // An empty optional is not equal to false, so only games marked not completed hold the
        // domain back: {true, empty} counts as rewarded, {true, false} does not. A domain without
        // slots counts as rewarded too.
        s.awardedDomains.push_back(std::none_of(
            domain.begin(), domain.end(), [](const std::optional<bool>& slot) { return slot == false; }));
        someCompleted =
            someCompleted || std::any_of(domain.begin(), domain.end(),
                                         [](const std::optional<bool>& slot) { return slot == true; });
    }
    s.playingHistoryExists = someCompleted;
    if (!history->whole) {
        // Set aside once, and the games it could read written back whole, so the next start reads them.
        s.textDataProvider->setFileAside("has games it cannot read, which count as not completed");
        savePlayingHistory();
    }
}

// With 3 domains, indexes 1 to 3 reach a slot, 0 and 4 throw, and 5 or more return null, which
// setters ignore and getters answer with false. The game index has no such ignored range: outside
// the domain's slots it throws.
std::optional<bool>* StoredPlayingHistory::slotOf(Slots& slots, int domainIndex, int gameIndex,
                                                  const char* operation) {
    const long domain = static_cast<long>(domainIndex) - 1;
    const long game = static_cast<long>(gameIndex) - 1;
    const long domains = static_cast<long>(slots.size());
    if (domain > domains) return nullptr;
    if (domain < 0 || domain == domains) throw runtime::Error(domainError(operation));
    auto& domainSlots = slots[static_cast<std::size_t>(domain)];
    if (game < 0 || game >= static_cast<long>(domainSlots.size())) throw runtime::Error(gameError(operation));
    return &domainSlots[static_cast<std::size_t>(game)];
}

void StoredPlayingHistory::setGameCompleted(int domainIndex, int gameIndex) {
    // The slot is changed before the save, because savePlayingHistory writes the slots as they
    // stand in memory.
    if (auto* slot = slotOf(*initialized().playedGames, domainIndex, gameIndex, "gameCompleted")) {
        *slot = true;
        savePlayingHistory();
    }
}

bool StoredPlayingHistory::getGameCompleted(int domainIndex, int gameIndex) {
    const auto* slot = slotOf(*initialized().playedGames, domainIndex, gameIndex, "gameCompleted");
    // Comparing with true tells a completed game from an empty slot; testing the optional itself
    // would accept a stored false.
    return slot && *slot == true;
}

void StoredPlayingHistory::setGameAwarded(int domainIndex, int gameIndex) {
    if (auto* slot = slotOf(initialized().awardedGames, domainIndex, gameIndex, "setGameAwarded"))
        *slot = true;
}

bool StoredPlayingHistory::getGameAwarded(int domainIndex, int gameIndex) {
    const auto* slot = slotOf(initialized().awardedGames, domainIndex, gameIndex, "getGameAwarded");
    return slot && *slot == true;
}

bool StoredPlayingHistory::getDomainCompleted(int domainIndex) {
    State& s = initialized();
    if (!inDomainRange(domainIndex)) return false;
    const auto index = static_cast<std::size_t>(domainIndex - 1);
    const auto& slots = (*s.playedGames)[index];
    // Only the listed games are looked at, and a number without a slot is passed over. For games
    // {1, 2}, slots {true, empty} answer true and {true, false} answer false.
    for (const int game : s.rewardableGamesPerDomainIndexes[index])
        if (game >= 1 && static_cast<std::size_t>(game) <= slots.size() && slots[game - 1] == false)
            return false;
    return true;
}

void StoredPlayingHistory::setDomainAwarded(int domainIndex) {
    State& s = initialized();
    if (!inDomainRange(domainIndex)) return;
    s.awardedDomains[static_cast<std::size_t>(domainIndex - 1)] = true;
    savePlayingHistory();
}

bool StoredPlayingHistory::getDomainAwarded(int domainIndex) {
    const State& s = initialized();
    return inDomainRange(domainIndex) && s.awardedDomains[static_cast<std::size_t>(domainIndex - 1)];
}

int StoredPlayingHistory::getLevelCompleted(int, int, int) {
    return 1;
}

void StoredPlayingHistory::resetPlayingHistory() {
    State& s = initialized();
    // These two only empty the store in memory; the save at the end writes the file once, with the
    // new record alone.
    s.textDataProvider->resetLists();
    s.textDataProvider->resetStrings();
    s.playedGames->clear();
    s.awardedGames.clear();
    s.awardedDomains.clear();
    for (const auto& games : s.rewardableGamesPerDomainIndexes) {
        // Slots start empty and only listed games become false, so games {1, 3} give false, empty,
        // false. The domain gets its entry even when its list is empty, which keeps later domains
        // at their index.
        auto& played = s.playedGames->emplace_back(PlayedGamesRecord::slotCountOf(games));
        auto& awarded = s.awardedGames.emplace_back(PlayedGamesRecord::slotCountOf(games));
        for (const int game : games) {
            if (game < 1) continue;
            played[static_cast<std::size_t>(game - 1)] = false;
            awarded[static_cast<std::size_t>(game - 1)] = false;
        }
        s.awardedDomains.push_back(false);
    }
    savePlayingHistory();
}

bool StoredPlayingHistory::playingHistoryExists() {
    return state().playingHistoryExists;
}

// Refers to the static State itself, so a held reference sees later changes and turns null after
// unload.
const std::optional<StoredPlayingHistory::Slots>& StoredPlayingHistory::playedGames() {
    return state().playedGames;
}

void StoredPlayingHistory::unload() {
    state() = State{};
}

// Needs the provider and playedGames set, and does not check it. addString rewrites the whole
// file, including other records the store still holds.
void StoredPlayingHistory::savePlayingHistory() {
    state().textDataProvider->addString(PLAYED_GAMES, PlayedGamesRecord::write(*state().playedGames));
}

} // namespace zobolegs
