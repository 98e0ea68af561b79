/*
 * Turns a repeating scheduler task into timer events and counts them. A nonzero task_ is what
 * running means, and a repeat count of 0 or less sets no end.
 */
#include "runtime/time/Timer.hpp"

namespace runtime {

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : scheduler_(scheduler), delayMs_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (running()) return;
    // A finished timer starts over from 0, while one stopped at 3 of 5 goes on with the fourth.
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) currentCount_ = 0;
    task_ = scheduler_.callEvery(delayMs_, [this] { fire(); });
}

void Timer::stop() {
    if (task_) scheduler_.cancel(task_);
    task_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double delayMs) {
    delayMs_ = delayMs;
    if (running()) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = count;
    if (running() && repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::fire() {
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // Stopped before the event goes out, so a listener sees the timer at rest and may start it
    // again.
    if (last) stop();
    // A listener may destroy this timer, so the second event is sent only if it still exists.
    const WeakRef<EventDispatcher> self(this);
    dispatchEvent(TimerEvent(TimerEvent::TIMER));
    if (last && self) dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
}

} // namespace runtime
