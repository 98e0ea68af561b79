#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/time/Scheduler.hpp"

namespace runtime {

// Sent on every run ("timer") and once after the last of a limited count ("timerComplete").
class TimerEvent : public Event {
public:
    static inline const std::string TIMER = "timer";
    static inline const std::string TIMER_COMPLETE = "timerComplete";
    using Event::Event;
};

// A one-shot or repeating timer. repeatCount 0 repeats until stopped.
class Timer : public EventDispatcher {
public:
    Timer(Scheduler& scheduler, double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return task_ != 0; }
    int currentCount() const { return currentCount_; }
    double delay() const { return delayMs_; }
    // A new delay takes effect from the next start; a running timer restarts with it.
    void setDelay(double delayMs);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count);

private:
    void fire();

    Scheduler& scheduler_;
    double delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    TaskId task_ = 0;
};

} // namespace runtime
