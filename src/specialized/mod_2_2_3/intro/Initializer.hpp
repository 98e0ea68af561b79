#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/AnimationModule.hpp"

namespace mod_2_2_3::intro {

// The narrated intro of the alarm clock's third level.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_2_2_3::intro::Initializer";
    Initializer();
};

// A story of 18 pictures, one narration file each: picture k shows while file k speaks; after the last
// file the level follows. A tap while a file speaks skips to the level.
class ModuleCode : public zobolegs::AnimationModule {
public:
    static inline const std::string CLASS_NAME = "mod_2_2_3::intro::ModuleCode";
    static constexpr int PAGES = 18;

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    static std::string narration(int page) { return "d2_23_i" + std::to_string(page) + ".mp3"; }
    int page() const { return _sound; }

private:
    void uiLoaded();
    void taskEnd();

    int _sound = 1;
};

} // namespace mod_2_2_3::intro
