#include "reusables/ZoboLegs/FloatingTools/RewardStatus.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "runtime/display/MovieClip.hpp"

namespace zobolegs {

namespace {

constexpr const char* HIDDEN_CLIP_NAME = "rewardStatus";

} // namespace

std::shared_ptr<RewardsSystemInitializer>
RewardStatus::effectiveSettings(std::shared_ptr<RewardsSystemInitializer> settings) {
    if (Defaults::SHOW_REWARD_STATUS) return settings;
    // Nothing to load: the overlay adopts a clip of its own, kept in a container that is not on the
    // stage, so the ready step runs at once and nothing is drawn.
    auto hidden = std::make_shared<RewardsSystemInitializer>(*settings);
    auto holder = runtime::MovieClip::create();
    auto clip = runtime::MovieClip::create();
    clip->setName(HIDDEN_CLIP_NAME);
    holder->addChild(clip);
    hidden->setName(HIDDEN_CLIP_NAME);
    hidden->container = holder;
    return hidden;
}

RewardStatus::RewardStatus(ConstructionKey key, std::shared_ptr<RewardsSystemInitializer> settings)
    : FloatingTool(key, effectiveSettings(std::move(settings)), "RewardsSystem"),
      _showsGraphics(Defaults::SHOW_REWARD_STATUS) {}

} // namespace zobolegs
