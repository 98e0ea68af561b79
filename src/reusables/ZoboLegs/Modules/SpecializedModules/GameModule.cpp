/*
 * Reads and writes the level's mark through RewardsSystem, both by the same three indexes of
 * MODULE_ID, so the two calls address one entry and the module keeps no copy.
 */
#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"

namespace zobolegs {

int GameModule::levelMark() const {
    const ModuleID& id = moduleInitializer()->MODULE_ID;
    return RewardsSystem::getLevelMark(id.indexDomeniu(), id.indexJoc(), id.indexNivel());
}

void GameModule::setLevelMark(int mark) {
    const ModuleID& id = moduleInitializer()->MODULE_ID;
    RewardsSystem::setLevelMark(id.indexDomeniu(), id.indexJoc(), id.indexNivel(), mark);
}

} // namespace zobolegs
