#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/AnimationModule.hpp"

#include <array>

namespace mod_2_2_1::intro {

// The narrated intro of the alarm clock's first level.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_2_2_1::intro::Initializer";
    Initializer();
};

// Speaks the story while the clock in the picture steps forward at four moments of the narration, then
// hands over to the level; a tap on the narration skips to the level at once.
class ModuleCode : public zobolegs::AnimationModule {
public:
    static inline const std::string CLASS_NAME = "mod_2_2_1::intro::ModuleCode";
    // Where the clock steps, in ms into the narration.
    static constexpr std::array<double, 4> arrPuncte{5650, 9100, 13500, 22500};

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    int steps() const { return iteratie; }

private:
    void uiLoaded();
    void pointSound();
    void endTask();

    int iteratie = 0;
};

} // namespace mod_2_2_1::intro
