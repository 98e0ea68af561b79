// Screens for the reward side's play-through, linked into a copy of the program: two earn coins in some
// domains, as the mascot's reward animation would, then open the diploma; one switches the game-start
// emoticon choice on and opens the alarm clock's first level; one switches both emoticon sequences on,
// keeps progress in files as a desktop build does, and opens the same level. They register before main()
// runs, so
// `--module playthrough::AllCoins` starts on one of them.
#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"
#include "reusables/ZoboLegs/RewardsSystem/MarksAndRewardsPlayingHistory.hpp"
#include "reusables/ZoboLegs/RewardsSystem/RewardsSystem.hpp"
#include "reusables/ZoboLegs/RewardsSystem/StoredPlayingHistory.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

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
        const bool emoticons = settings->MODULE_ID.indexJoc() >= 8;
        if (emoticons) zobolegs::Defaults::START_GAME_START_MODULE_SEQUENCE = true;
        if (settings->MODULE_ID.indexJoc() == 8) {
            zobolegs::Defaults::START_CUSTOM_MODULE_SEQUENCE = true;
            keepProgressInFiles();
        }
        callLater(100, [this, emoticons] {
            loadModule(emoticons ? zobolegs::InitializerClass("mod_2_2_1::Initializer")
                                 : zobolegs::DefaultInitializerModules::REWARD_MODULE());
        });
    }
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    // The progress files of a desktop build, in the user's data folder.
    static void keepProgressInFiles() {
        static runtime::DesktopWrapper desktop(runtime::DesktopWrapper::Presence::Present);
        zobolegs::RewardsSystem::unload();
        zobolegs::StoredPlayingHistory::unload();
        zobolegs::MarksAndRewardsPlayingHistory::unload();
        zobolegs::Defaults::PLAYING_HYSTORY_FILE_PATH = desktop.applicationDataFolder() +
                                                        zobolegs::Defaults::COMPANY_NAME + "\\" +
                                                        zobolegs::Defaults::PROJECT_NAME;
        zobolegs::RewardsSystem::initialize(zobolegs::Defaults::DOMAINS_GAMES_LEVELS_TREE,
                                            zobolegs::Defaults::REWARDABLE_GAMES_PER_DOMAIN_INDEXES, desktop);
    }
    static void earn(const std::map<int, int>& coins) {
        for (const auto& [domain, count] : coins)
            for (int coin = 0; coin < count; ++coin)
                zobolegs::RewardsSystem::domainRewardEarned(domain, 1);
    }
};

// Opens the alarm clock with the emoticon choice switched on (marked by its game number).
struct EmoticonsInitializer : CoinsInitializer<> {
    EmoticonsInitializer() { MODULE_ID.set(1, 9, 1); }
};

// The same with the end-of-level sequence on as well.
struct BothEmoticonsInitializer : CoinsInitializer<> {
    BothEmoticonsInitializer() { MODULE_ID.set(1, 8, 1); }
};

const bool registered = [] {
    zobolegs::registerModule<BothEmoticonsInitializer, CoinsCode>("playthrough::BothEmoticonsOn",
                                                                  "playthrough::CoinsCode");
    zobolegs::registerModule<EmoticonsInitializer, CoinsCode>("playthrough::EmoticonsOn",
                                                              "playthrough::CoinsCode");
    zobolegs::registerModule<CoinsInitializer<1, 1, 1, 1, 1>, CoinsCode>("playthrough::AllCoins",
                                                                         "playthrough::CoinsCode");
    zobolegs::registerModule<CoinsInitializer<1, 2, 1, 0, 1>, CoinsCode>("playthrough::SomeCoins",
                                                                         "playthrough::CoinsCode");
    return true;
}();

} // namespace playthrough
