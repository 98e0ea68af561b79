/*
 * Translates between the comma-joined record and a list of slots for each domain. The table
 * decides the layout when reading: slotCountOf gives each domain's length, and one running
 * position passes through the values across all domains. Writing visits the slots in the same
 * order, so a record must be read with the table it was written for.
 */
#include "reusables/ZoboLegs/RewardsSystem/PlayedGamesRecord.hpp"

#include <algorithm>

namespace zobolegs {
namespace {

// Empty parts are kept so that positions do not shift: "true,,false" gives three parts.
std::vector<std::string> splitAtCommas(const std::string& value) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = value.find(',', from);
        parts.push_back(value.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

} // namespace

// Games {1, 3} give 3 slots, game 2 being a gap; an empty list gives 0.
std::size_t PlayedGamesRecord::slotCountOf(const std::vector<int>& rewardableGames) {
    const auto largest = std::max_element(rewardableGames.begin(), rewardableGames.end());
    return largest == rewardableGames.end() || *largest < 1 ? 0 : static_cast<std::size_t>(*largest);
}

std::optional<PlayedGamesRecord> PlayedGamesRecord::read(const std::optional<std::string>& value,
                                                         const RewardableGames& rewardableGamesPerDomain) {
    if (!value || value->empty()) return std::nullopt;
    const std::vector<std::string> values = splitAtCommas(*value);
    PlayedGamesRecord record;
    std::size_t next = 0;
    for (const auto& games : rewardableGamesPerDomain) {
        auto& domain = record.slots.emplace_back(slotCountOf(games));
        for (std::size_t index = 0; index < domain.size(); ++index) {
            const std::string* text = next < values.size() ? &values[next] : nullptr;
            // Advances even past the last value, so every later slot finds no text. With games {1,
            // 3} and {2}, the first domain takes values 0 to 2 and the second 3 and 4.
            ++next;
            const bool rewardable =
                std::find(games.begin(), games.end(), static_cast<int>(index + 1)) != games.end();
            if (!rewardable) {
                // A gap's slot stays null whatever the text says; only the flag changes, and once
                // false it stays false.
                record.whole = record.whole && text && *text == "null";
                continue;
            }
            domain[index] = text && *text == "true";
            record.whole = record.whole && text && (*text == "true" || *text == "false");
        }
    }
    return record;
}

std::string PlayedGamesRecord::write(const Slots& slots) {
    std::string value;
    for (const auto& domain : slots)
        for (const auto& slot : domain) {
            // Testing for empty text is enough to place the commas, because each slot adds at
            // least four characters.
            if (!value.empty()) value += ",";
            value += !slot ? "null" : *slot ? "true" : "false";
        }
    return value;
}

} // namespace zobolegs
