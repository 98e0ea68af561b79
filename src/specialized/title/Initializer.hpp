#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/AnimationModule.hpp"

namespace title {

// The title animation: played once with the spoken title, then the main menu.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "title::Initializer";
    Initializer();
};

// Leaves when both the animation and the spoken title have ended (a tap on the title leaves at once).
// When its graphics show it makes the run's ad wrapper.
class ModuleCode : public zobolegs::AnimationModule {
public:
    static inline const std::string CLASS_NAME = "title::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void graphicsAddedToStage();
};

} // namespace title
