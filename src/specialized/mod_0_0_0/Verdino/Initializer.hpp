#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/InfoModule.hpp"

namespace mod_0_0_0::Verdino {

// The information pages about caring for nature.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::Verdino::Initializer";
    Initializer();
};

// Zobo reads the pages "d_eco_1.mp3" onward; he starts from his waiting picture and, after the first
// page, looks puzzled once before he goes on.
class ModuleCode : public zobolegs::InfoModule {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::Verdino::ModuleCode";
    static inline const std::string MASCOT_CLIP = "zobo";

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void UILoaded();
    void firstPageHeard();
};

} // namespace mod_0_0_0::Verdino
