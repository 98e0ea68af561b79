// The playing-history file may hold anything: reading it must not crash, what it reads must be written
// back in a form that reads the same, and the played games it finds must survive a save.
#include "reusables/ZoboLegs/RewardsSystem/PlayedGamesRecord.hpp"
#include "reusables/ZoboLegs/RewardsSystem/TextData.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zobolegs::TextData read(text);
    const zobolegs::TextData again(read.toFileString());
    if (again.lists() != read.lists() || again.strings() != read.strings()) std::abort();

    using Record = zobolegs::PlayedGamesRecord;
    for (const Record::RewardableGames& table : {Record::RewardableGames{{1}, {1, 2}, {1}, {1}, {1}},
                                                 Record::RewardableGames{{2, 1, 3}, {}, {0, -1}}}) {
        const auto record = Record::read(read.getStringData("playedGames"), table);
        if (!record) continue;
        if (record->slots.size() != table.size()) std::abort();
        const auto saved = Record::read(Record::write(record->slots), table);
        if (!saved || saved->slots != record->slots) std::abort();
    }
    return 0;
}
