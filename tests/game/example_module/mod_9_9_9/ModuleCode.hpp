#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"

#include <memory>
#include <string>

namespace mod_9_9_9 {

class Initializer;

// The logic class: once the task is spoken, the board bt_a blinks and a hint is heard after a while;
// a press on the board takes the child back to the menu. Everything it starts goes through its scope,
// so the unload that the press brings (inside its own handler) leaves nothing that fires later.
class ModuleCode : public zobolegs::GameModule {
public:
    static inline const std::string CLASS_NAME = "mod_9_9_9::ModuleCode";

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);

    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void uiLoaded();
    void taskSpoken();
    void boardPressed();
    const Initializer& settings() const;
};

} // namespace mod_9_9_9
