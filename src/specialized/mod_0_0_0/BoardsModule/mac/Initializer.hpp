#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

namespace mod_0_0_0::BoardsModule::mac {

// The printable boards as ten buttons, each opening its board in the system's browser, where it is
// printed.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::BoardsModule::mac::Initializer";
    Initializer();
};

class ModuleCode : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::BoardsModule::mac::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void graphicsAdded() {}
    void uiLoaded();
    void boardClicked(runtime::Event& event);
};

} // namespace mod_0_0_0::BoardsModule::mac
