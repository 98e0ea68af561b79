#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"

namespace zobolegs {

// A screen that plays its graphics once to the last frame while its task is spoken, then asks for the
// next module by itself (after _waitTimeAfterAnimation ms); a tap that interrupts the task leaves at once.
// The wait and the frame watch are the module's own calls and listeners: they end with it.
class AnimationModule : public Module {
public:
    static inline const std::string ANIMATION_FINISHED = "animationFinished";

    AnimationModule(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu,
                    bool leaveOnTaskAndAnimation = true, bool leaveOnAnimation = false);

    // Leaves now: stops the graphics and any wait, then asks for the next module.
    void loadNextModule();

protected:
    bool _hideZobo = true;
    double _waitTimeAfterAnimation = 1000;

private:
    static std::shared_ptr<ModuleInitializer> withoutPatience(std::shared_ptr<ModuleInitializer> settings);
    void graphicsAdded();
    void zoboBuilt();
    void uiLoaded();
    void taskFinished();
    void frameTick();
    void waitStep();
    void stopWatching();

    bool leaveOnTaskAndAnimation_;
    bool leaveOnAnimation_;
    bool animationFinished_ = false;
    bool taskFinished_ = false;
    runtime::TaskId waitTimer_ = 0;
    runtime::ListenerId frameWatch_ = 0;
};

} // namespace zobolegs
