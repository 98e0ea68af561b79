#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"
#include "specialized/clockHands/DraggableClock.hpp"

#include <memory>

namespace zobolegs {
class VisualObject;
}

namespace freepractice {

// A free-practice clock: the child sets any time by dragging the minute hand by its tip, and each
// release over the tip speaks the time the hands show, hour first, then the minutes. Nothing is asked
// or checked and there is no end; the child leaves through the home button. With minute snapping the
// minute hand stands on 5-minute marks only.
class PracticeClock : public zobolegs::GameModule {
public:
    PracticeClock(std::shared_ptr<zobolegs::ModuleInitializer> settings,
                  std::shared_ptr<zobolegs::WindowMenu> menu, bool minuteSnapping);
    ~PracticeClock() override;

    void unload() override;
    void activityPaused(runtime::Event&) override;
    void activityResumed(runtime::Event&) override;

    const std::shared_ptr<clockhands::DraggableClock>& clock() const { return clock_; }

protected:
    std::shared_ptr<runtime::DisplayObjectContainer> getPrintMC() override;

private:
    void graphicsAddedToStage();
    void speakTheTime();

    bool minuteSnapping_;
    std::shared_ptr<clockhands::DraggableClock> clock_;
    // The tip as the clock's own wrapper sees it, heard after the clock: the drag has ended by the time
    // the time is spoken (speaking pauses the screen, and a paused clock hears no release).
    std::shared_ptr<zobolegs::VisualObject> tipVO_;
};

} // namespace freepractice
