#pragma once

#include "reusables/ZoboLegs/RewardsSystem/PlayedGamesRecord.hpp"

#include <optional>
#include <vector>

namespace runtime {
class DesktopWrapper;
}

namespace zobolegs {

// The played-games engine: which rewardable games are completed (kept in "playingHistory.txt" as the
// string record "playedGames", one "true", "false" or "null" per slot) and, for this run only, which games
// and domains have had their reward. Domains and games are numbered from 1.
//
// Purely static. The rewardable game numbers of a domain run from 1 without gaps; a domain has one slot
// per game number up to its largest.
class StoredPlayingHistory {
public:
    using RewardableGames = PlayedGamesRecord::RewardableGames;
    using Slots = PlayedGamesRecord::Slots;

    StoredPlayingHistory() = delete;

    // Once per run: reads the file in the progress folder. Without a usable history it starts afresh
    // and writes the file; with one, a game completed in an earlier run counts as rewarded, and so does a
    // domain with none of its games not completed. `files` must outlive the engine's state.
    static void initialize(const RewardableGames& rewardableGamesPerDomainIndexes,
                           runtime::DesktopWrapper& files);

    static void setGameCompleted(int domainIndex, int gameIndex);
    // An empty slot answers false.
    static bool getGameCompleted(int domainIndex, int gameIndex);
    // In memory only.
    static void setGameAwarded(int domainIndex, int gameIndex);
    static bool getGameAwarded(int domainIndex, int gameIndex);
    // False outside 1 to the number of domains; otherwise whether none of the domain's rewardable games
    // is marked not completed (an empty slot does not count against it).
    static bool getDomainCompleted(int domainIndex);
    // The flag is kept in memory; the file is written again all the same. Outside 1 to the number of
    // domains nothing is set and nothing written.
    static void setDomainAwarded(int domainIndex);
    static bool getDomainAwarded(int domainIndex);
    static int getLevelCompleted(int indexDomeniu, int indexJoc, int indexNivel);
    // Every rewardable game not completed and not rewarded, other records of the file dropped, and the
    // file written.
    static void resetPlayingHistory();
    // Whether, at start-up, the file held a history with some game completed (true until initialize).
    static bool playingHistoryExists();

    // The completion slots as they are in memory; null before initialize.
    static const std::optional<Slots>& playedGames();

    // Drops the run's state (the file stays as written), so that initialize can run again.
    static void unload();

private:
    // The slot, or null for a domain beyond the one past the last (ignored); misuse raises the errors.
    static std::optional<bool>* slotOf(Slots& slots, int domainIndex, int gameIndex, const char* operation);
    static void savePlayingHistory();
};

} // namespace zobolegs
