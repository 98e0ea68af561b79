#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

// The value of the "playedGames" record of the playing-history file: the completion slots of every
// domain in table order, joined with ",". A rewardable game's slot is "true" or "false"; "null" is only
// written for a slot that is no rewardable game (a gap in the table).
struct PlayedGamesRecord {
    using RewardableGames = std::vector<std::vector<int>>;
    using Slots = std::vector<std::vector<std::optional<bool>>>;

    Slots slots;
    // False when a rewardable game's value was neither "true" nor "false", or values were missing (a
    // truncated file): such a game counts as not completed, so it never makes its domain complete.
    bool whole = true;

    // A domain has one slot per game number up to its largest rewardable game.
    static std::size_t slotCountOf(const std::vector<int>& rewardableGames);

    // Null when there is no history: no value, or the empty one. Values beyond the last slot are ignored.
    static std::optional<PlayedGamesRecord> read(const std::optional<std::string>& value,
                                                 const RewardableGames& rewardableGamesPerDomain);
    static std::string write(const Slots& slots);
};

} // namespace zobolegs
