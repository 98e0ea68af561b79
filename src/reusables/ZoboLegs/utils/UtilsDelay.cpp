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
    std::weak_ptr<runtime::Timer> weak = timer;
    timer->addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                            [weak, onComplete, destroyOnEnd](runtime::Event&) {
                                if (onComplete) onComplete();
                                if (!destroyOnEnd) return;
                                if (auto self = weak.lock()) {
                                    self->stop();
                                    self->reset();
                                }
                            });
    timer->start();
    return timer;
}

} // namespace zobolegs
