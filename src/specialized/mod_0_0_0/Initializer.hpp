#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/SectionModule.hpp"

namespace mod_0_0_0 {

// The main menu's settings.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::Initializer";
    Initializer();
};

// The main menu: its help and about buttons open the general help and about screens, its exit button
// the exit screen of the target.
class ModuleCode : public zobolegs::MainModule {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);

    zobolegs::InitializerClass generalHelpModuleInitializer() const override;
    zobolegs::InitializerClass aboutModuleInitializer() const override;
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void loadExitModule();
};

} // namespace mod_0_0_0
