#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/AnimationModule.hpp"

namespace mod_2_2_2::intro {

// The narrated intro of the alarm clock's second level.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_2_2_2::intro::Initializer";
    Initializer();
};

// One still picture under the narration, then the level; a tap on the narration skips to it.
class ModuleCode : public zobolegs::AnimationModule {
public:
    static inline const std::string CLASS_NAME = "mod_2_2_2::intro::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void uiLoaded();
    void endTask();
};

} // namespace mod_2_2_2::intro
