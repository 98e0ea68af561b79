/*
 * Turns the coins earned in each domain into a diploma. The level table supplies the number of
 * domains, and RewardsSystem is asked for each one from 1 upward. The settings constructor uses
 * the answers to enable the print slot and choose the second task sound; once the graphics are on
 * the stage, the screen asks again to fill the coins and counters and to decide whether a name can
 * be typed.
 */
#include "specialized/mod_0_0_0/RewardModule/Initializer.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

#include <algorithm>

namespace mod_0_0_0::RewardModule {

// The first column holds the domain number, and the highest one is taken as the count: rows for
// domains 1, 1, 2 and 3 give 3. An empty table gives 0, and a number skipped in the table still
// counts as a domain.
int domainsCount() {
    int domains = 0;
    for (const auto& row : zobolegs::Defaults::DOMAINS_GAMES_LEVELS_TREE)
        domains = std::max(domains, row[0]);
    return domains;
}

bool everyDomainHasCoins() {
    const int domains = domainsCount();
    for (int domain = 1; domain <= domains; ++domain)
        if (zobolegs::RewardsSystem::getDomainReward(domain) <= 0) return false;
    // An empty table gets through the loop without a failure; this test keeps it from passing as
    // complete.
    return domains > 0;
}

Initializer::Initializer() {
    MODULE_ID.set(1, 1, 1);
    MODULE_TYPE = zobolegs::ModuleTypes::SECTION;
    MODULE_CLASS = zobolegs::ClassRef(ModuleCode::CLASS_NAME);
    HOME_MODULE_INITIALIZER_CLASS = zobolegs::DefaultInitializerModules::MAIN();
    GAME_GRAPHICS_FILENAME = "diploma.anim";
    // Worked out once, so the print slot and the spoken sound cannot disagree.
    const bool printable = everyDomainHasCoins();
    addMenuButton(zobolegs::MenuButtons::HOME);
    addMenuButton(zobolegs::MenuButtons::REPLAY_TASK);
    addMenuButton(zobolegs::MenuButtons::PRINT, printable);
    addTaskSound(INTRO);
    addTaskSound(printable ? CAN_PRINT : CANNOT_PRINT);
    ZOBO_MC.show = true;
    ZOBO_MC.location = runtime::Point{250, 450};
    ZOBO_MC.scale = 0.7;
}

namespace {

template <class T>
std::shared_ptr<T> childOf(runtime::DisplayObjectContainer& parent, const std::string& name) {
    auto* child = parent.getChildByName(name);
    return child ? std::dynamic_pointer_cast<T>(child->shared()) : nullptr;
}

} // namespace

ModuleCode::ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                       std::shared_ptr<zobolegs::WindowMenu> menu)
    : Module(std::move(settings), std::move(menu)) {
    addEventListener(zobolegs::ModuleEvent::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &ModuleCode::graphicsAdded);
}

void ModuleCode::graphicsAdded() {
    const auto diploma = _graphics ? childOf<runtime::MovieClip>(*_graphics, PRINT_CONTAINER) : nullptr;
    if (!diploma) {
        runtime::debugLog("RewardModule: the diploma has no " + PRINT_CONTAINER);
        return;
    }
    bool nameEntry = true;
    for (int domain = 1; domain <= domainsCount(); ++domain) {
        const int coins = zobolegs::RewardsSystem::getDomainReward(domain);
        const auto coin = childOf<runtime::DisplayObject>(*diploma, COIN + std::to_string(domain));
        const auto counter = childOf<runtime::TextField>(*diploma, COUNTER + std::to_string(domain));
        if (!coin || !counter)
            runtime::debugLog("RewardModule: the diploma lacks domain " + std::to_string(domain));
        // One domain without a coin locks the name field, but the loop goes on so that the
        // remaining coins and counters are still filled.
        if (coins <= 0) {
            nameEntry = false;
            if (coin) coin->setAlpha(MISSING_COIN_ALPHA);
        }
        // A negative reward is shown as 0.
        if (counter) counter->setText(std::to_string(std::max(coins, 0)));
    }
    const auto name = childOf<runtime::TextField>(*diploma, NAME_FIELD);
    if (!name) {
        runtime::debugLog("RewardModule: the diploma has no " + NAME_FIELD);
        return;
    }
    name->setEditable(nameEntry);
    if (nameEntry) {
        name->setMaxChars(NAME_MAX_CHARS);
        name->setRestrict(NAME_CHARACTERS);
    }
}

} // namespace mod_0_0_0::RewardModule
