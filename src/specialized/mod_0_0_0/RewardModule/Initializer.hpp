#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <memory>
#include <string>

namespace mod_0_0_0::RewardModule {

// The domains whose coins the diploma shows and asks for: the domains of the level table.
int domainsCount();
// Whether every domain earned a coin in this run (the check stops at the first without).
bool everyDomainHasCoins();

// The diploma: filled each time the loader opens it, since the coins change during the run.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::RewardModule::Initializer";
    static inline const std::string INTRO = "d_intro.mp3";
    static inline const std::string CAN_PRINT = "d_da.mp3";
    static inline const std::string CANNOT_PRINT = "d_nu.mp3";
    Initializer();
};

// Shows the coins of each domain; with a coin in every domain the child may type a name and print the
// diploma as the screen shows it.
class ModuleCode : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::RewardModule::ModuleCode";
    static inline const std::string PRINT_CONTAINER = "printContainer";
    static inline const std::string COIN = "banutzi_";
    static inline const std::string COUNTER = "contor_banutzi_";
    static inline const std::string NAME_FIELD = "nume";
    // Room for a first name and a family name on the diploma's line.
    static constexpr int NAME_MAX_CHARS = 24;
    // Letters of any Romanian name (both forms of ș and ț), a space, a hyphen and an apostrophe.
    static inline const std::string NAME_CHARACTERS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZăâîșțşţĂÂÎȘȚŞŢéöüÉÖÜ -'";
    static constexpr double MISSING_COIN_ALPHA = 0.3;

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    // The whole diploma is printed, its frame included.
    std::shared_ptr<runtime::DisplayObjectContainer> getPrintMC() override { return _graphics; }

private:
    void graphicsAdded();
};

} // namespace mod_0_0_0::RewardModule
