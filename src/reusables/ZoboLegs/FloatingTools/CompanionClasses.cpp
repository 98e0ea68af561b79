/*
 * Fills the CompanionMakers table, from which the module base later builds its overlays by kind.
 * Each maker follows the same path: copy the matching record out of the module settings, put the
 * caller's handler into that copy, then build the overlay from it. Registration has to come before
 * the first lookup; a repeated call replaces the entries under the same kinds.
 */
#include "reusables/ZoboLegs/FloatingTools/CompanionClasses.hpp"

#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/FloatingTools/GameLives.hpp"
#include "reusables/ZoboLegs/FloatingTools/Hourglass.hpp"
#include "reusables/ZoboLegs/FloatingTools/RewardStatus.hpp"
#include "reusables/ZoboLegs/FloatingTools/ZoboStates.hpp"

namespace zobolegs {

void registerCompanions() {
    using Handler = CompanionMakers::Handler;
    // Each companion gets its own copy of its record, carrying the handler the module base waits for.
    CompanionMakers::add(FloatingToolKind::ZoboStates,
                         [](ModuleInitializer& settings, Handler built) -> std::shared_ptr<FloatingTool> {
                             auto record = std::make_shared<FloatingToolInitializer>(settings.ZOBO_MC);
                             // The handler has to be in the record before make(): an overlay that
                             // adopts an existing clip runs its ready step inside that call and
                             // would find nothing to call.
                             record->floatingToolConstructedHandler = std::move(built);
                             return VisualObject::make<ZoboStates>(record,
                                                                   settings.inputActivityDetectorEnabled);
                         });
    CompanionMakers::add(FloatingToolKind::GameLives,
                         [](ModuleInitializer& settings, Handler built) -> std::shared_ptr<FloatingTool> {
                             auto record = std::make_shared<LivesInitializer>(settings.LIVES);
                             record->floatingToolConstructedHandler = std::move(built);
                             // The count goes in beside the record because GameLives keeps it as
                             // the number resetLives() returns to.
                             return VisualObject::make<GameLives>(record->livesNumber(), record);
                         });
    CompanionMakers::add(FloatingToolKind::Hourglass,
                         [](ModuleInitializer& settings, Handler built) -> std::shared_ptr<FloatingTool> {
                             auto record = std::make_shared<TimeLimitInitializer>(settings.TIME_LIMIT);
                             record->floatingToolConstructedHandler = std::move(built);
                             // The copy keeps the type TimeLimitInitializer, which the hourglass
                             // relies on when it reads the duration back in its ready step.
                             return VisualObject::make<Hourglass>(record);
                         });
    CompanionMakers::add(FloatingToolKind::RewardsSystem,
                         [](ModuleInitializer& settings, Handler built) -> std::shared_ptr<FloatingTool> {
                             auto record = std::make_shared<RewardsSystemInitializer>(settings.REWARD_SYSTEM);
                             record->floatingToolConstructedHandler = std::move(built);
                             // RewardStatus may replace this record with a copy of its own; the
                             // handler is copied along, so it is still called.
                             return VisualObject::make<RewardStatus>(record);
                         });
}

} // namespace zobolegs
