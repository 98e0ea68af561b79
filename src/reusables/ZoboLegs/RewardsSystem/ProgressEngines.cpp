/*
 * Connects the names in Defaults to the shipped engines: each static class is wrapped in its
 * adapter template and added to the registry of the interface it serves, which makes it selectable
 * by name.
 */
#include "reusables/ZoboLegs/RewardsSystem/ProgressEngines.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/RewardsSystem/MarksAndRewardsPlayingHistory.hpp"
#include "reusables/ZoboLegs/RewardsSystem/StoredPlayingHistory.hpp"

namespace zobolegs {

void registerProgressEngines() {
    ClassRegistry<PlayingHistoryEngine>::add<StaticPlayingHistoryEngine<StoredPlayingHistory>>(
        Defaults::ClassNames::PLAYING_HISTORY_ENGINE);
    ClassRegistry<MarksEngine>::add<StaticMarksEngine<MarksAndRewardsPlayingHistory>>(
        Defaults::ClassNames::MARKS_REWARDS_ENGINE);
}

} // namespace zobolegs
