#pragma once

#include "reusables/ZoboLegs/FloatingTools/Companions.hpp"
#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"
#include "runtime/time/Scheduler.hpp"

#include <memory>

namespace zobolegs {

// The time limit of a game: its child clip "hourglass" runs from its first frame to its last, one step
// a second while started; on the last frame the time has expired and "timeExpired" is sent. The
// position is kept unrounded and grows by frames ÷ duration a tick, so time runs out a little before
// the duration. Stopping drops the part of the current second already gone.
class Hourglass : public FloatingTool, public IHourglass {
public:
    static constexpr int UPDATE_INTERVAL = 1000;

    Hourglass(ConstructionKey key, std::shared_ptr<TimeLimitInitializer> settings);

    void startTimer() override;
    void stopTimer() override;
    // Back to frame 1 and a new count. The timer stays as it is and an expiry stays recorded: once the
    // time has run out, the answers that follow lead to the time-out's end.
    void resetTime() override;
    bool timeExpired() const override { return _timeExpired; }
    bool running() const { return tick_ != 0; }
    double currentFrame() const { return _currentFrame; }

protected:
    void graphicsLoaded(runtime::Event& event) override;
    void unloading() override;

private:
    void update();
    std::shared_ptr<runtime::MovieClip> hourglassClip() const;

    int _framesCount = 1;
    double _framesAdvance = 0;
    double _currentFrame = 1;
    bool _timeExpired = false;
    runtime::TaskId tick_ = 0;
};

} // namespace zobolegs
