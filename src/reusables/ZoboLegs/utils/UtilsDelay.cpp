/*
 * Builds a timer on the current run's scheduler, connects the callbacks to its events and starts
 * it. Listeners and the scope's hold are set up before the start, so no tick can come ahead of
 * them.
 */
#include "reusables/ZoboLegs/utils/Utils.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/time/Timer.hpp"

namespace zobolegs {

std::shared_ptr<runtime::Timer> Utils::delay(std::function<void()> onComplete, std::function<void()> onUpdate,
                                             double intervalMs, int repeatCount, bool destroyOnEnd) {
    auto timer =
        std::make_shared<runtime::Timer>(runtime::Runtime::current().scheduler(), intervalMs, repeatCount);
    if (onUpdate)
        timer->addEventListener(runtime::TimerEvent::TIMER, [onUpdate](runtime::Event&) { onUpdate(); });
    // Listeners of the timer itself: they run only while it exists.
    runtime::Timer* self = timer.get();
    // A raw pointer is captured because a shared one, stored in the timer's own listener, would
    // keep the timer alive for good.
    timer->addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                            [self, onComplete, destroyOnEnd](runtime::Event&) {
                                // onComplete runs before the stop and reset, so with destroyOnEnd
                                // a restart made inside it is undone.
                                if (onComplete) onComplete();
                                if (!destroyOnEnd) return;
                                self->stop();
                                self->reset();
                            });
    runtime::Runtime::current().currentScope().holdUntil(timer, {runtime::TimerEvent::TIMER_COMPLETE},
                                                         [self] { self->stop(); });
    timer->start();
    return timer;
}

} // namespace zobolegs
