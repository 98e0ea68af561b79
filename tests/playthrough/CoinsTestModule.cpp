// Screens for the reward side's play-through, linked into a copy of the program: each earns coins in
// some domains, as the mascot's reward animation would, then opens the diploma. They register before
// main() runs, so `--module playthrough::AllCoins` starts on one of them.
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"

#include <map>

namespace playthrough {

// Domain → coins earned.
template <int... Coins> struct CoinsInitializer : zobolegs::ModuleInitializer {
    CoinsInitializer() {
        MODULE_ID.set(1, 1, 1);
        MODULE_TYPE = zobolegs::ModuleTypes::GAME;
        MODULE_CLASS = zobolegs::ClassRef("playthrough::CoinsCode");
        ZOBO_MC.show = false;
        int domain = 0;
        ((coins[++domain] = Coins), ...);
    }
    std::map<int, int> coins;
};

class CoinsCode : public zobolegs::Module {
public:
    CoinsCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
              std::shared_ptr<zobolegs::WindowMenu> menu)
        : Module(settings, std::move(menu)) {
        if (const auto* all = dynamic_cast<CoinsInitializer<1, 1, 1, 1, 1>*>(settings.get()))
            earn(all->coins);
        if (const auto* some = dynamic_cast<CoinsInitializer<1, 2, 1, 0, 1>*>(settings.get()))
            earn(some->coins);
        callLater(100, [this] { loadModule(zobolegs::DefaultInitializerModules::REWARD_MODULE()); });
    }
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    static void earn(const std::map<int, int>& coins) {
        for (const auto& [domain, count] : coins)
            for (int coin = 0; coin < count; ++coin)
                zobolegs::RewardsSystem::domainRewardEarned(domain, 1);
    }
};

const bool registered = [] {
    zobolegs::registerModule<CoinsInitializer<1, 1, 1, 1, 1>, CoinsCode>("playthrough::AllCoins",
                                                                         "playthrough::CoinsCode");
    zobolegs::registerModule<CoinsInitializer<1, 2, 1, 0, 1>, CoinsCode>("playthrough::SomeCoins",
                                                                         "playthrough::CoinsCode");
    return true;
}();

} // namespace playthrough
