#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/AnimationModule.hpp"

namespace title {

// The title animation: played once, then the main menu.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "title::Initializer";
    Initializer();
};

class ModuleCode : public zobolegs::AnimationModule {
public:
    static inline const std::string CLASS_NAME = "title::ModuleCode";
    using AnimationModule::AnimationModule;
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}
};

} // namespace title
