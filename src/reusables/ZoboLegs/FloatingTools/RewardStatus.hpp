#pragma once

#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"

#include <memory>

namespace zobolegs {

// The reward-status overlay every module builds as its last companion. It has no behaviour of its own.
// With SHOW_REWARD_STATUS of Defaults off (the shipped build) it loads nothing: it stands on an empty
// clip that never joins the stage, so its constructed handler has run when make() returns. Switched on,
// it loads the record's file into the record's container like any companion.
class RewardStatus : public FloatingTool {
public:
    RewardStatus(ConstructionKey key, std::shared_ptr<RewardsSystemInitializer> settings);

    // Whether this overlay loaded graphics of its own.
    bool showsGraphics() const { return _showsGraphics; }

private:
    static std::shared_ptr<RewardsSystemInitializer>
    effectiveSettings(std::shared_ptr<RewardsSystemInitializer> settings);

    bool _showsGraphics;
};

} // namespace zobolegs
