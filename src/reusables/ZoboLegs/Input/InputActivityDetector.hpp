#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/Geometry.hpp"
#include "runtime/time/Timer.hpp"

#include <memory>
#include <string>

namespace runtime {
class Stage;
}

namespace zobolegs {

// Tells its owner that the child has done nothing for a set time, and again after each further such
// time, while it is started. Activity is a change of the pointer position (polled once a second), the
// release of a key, or a gamepad button press when gamepad input is on. A press that does not move the
// pointer is not activity. The pointer is polled rather than followed, so a movement is noticed up to a
// second late and the next limit falls a full interval after the poll that saw it.
class InputActivityDetector : public runtime::EventDispatcher, public runtime::Owner {
public:
    static inline const std::string INACTIVITY_LIMIT_REACHED = "inactivityLimitReached";
    static inline const std::string INPUT_DETECTED = "inputDetected";

    InputActivityDetector(double intervalMs, runtime::Stage& stage);
    ~InputActivityDetector() override;

    // Starts counting a full interval, unless unloaded or already started.
    void start();
    // Stops counting, when started.
    void stop();
    // Stops and releases the timers; start() and stop() do nothing afterwards.
    void unload();

    bool started() const { return inactivityTimer_ && inactivityTimer_->running(); }

private:
    static constexpr double MOUSE_INACTIVITY_CHECK_INTERVAL = 1000;

    void onLimitReached(runtime::Event&);
    void onPoll(runtime::Event&);
    void onActivity(runtime::Event&);
    void restartCount();

    std::shared_ptr<runtime::Timer> inactivityTimer_;
    std::shared_ptr<runtime::Timer> pollTimer_;
    // Kept across stop and start.
    runtime::Point previousPointer_{0, 0};
    runtime::WeakRef<runtime::EventDispatcher> stage_;
    runtime::Stage* stageObject_;
};

} // namespace zobolegs
