#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <memory>
#include <string>

namespace logoIntro {

// A screen that shows the logo intro animation, with the home slot to leave it.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "logoIntro::Initializer";
    static inline const std::string GRAPHICS = "logoIntro.anim";
    Initializer();
};

// The animation runs by its own scripts; the screen only makes sure they are known before the file
// arrives, and lets the home slot work at once.
class ModuleCode : public zobolegs::Module {
public:
    static inline const std::string CLASS_NAME = "logoIntro::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}
};

} // namespace logoIntro
