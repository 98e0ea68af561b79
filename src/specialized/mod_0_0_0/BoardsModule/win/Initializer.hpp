#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageModule.hpp"

namespace mod_0_0_0::BoardsModule::win {

// The printable boards shown one at a time in the embedded browser, beside their ten buttons; the menu
// bar's print button prints the board shown.
class Initializer : public zobolegs::WebPageModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::BoardsModule::win::Initializer";
    Initializer();
};

class ModuleCode : public zobolegs::WebPageModule {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::BoardsModule::win::ModuleCode";
    static constexpr int PRINT_LOCK_MS = 2000;
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void graphicsAdded() {}
    void uiLoaded();
    void boardClicked(runtime::Event& event);
    void printPressed();
};

} // namespace mod_0_0_0::BoardsModule::win
