#include "reusables/ZoboLegs/utils/EachLocalSecond.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/services/NativeApp.hpp"

namespace zobolegs {

void EachLocalSecond::start(runtime::OwnerScope& scope, std::function<void()> fn) {
    stop();
    scope_ = &scope;
    fn_ = std::move(fn);
    scheduleNext();
}

void EachLocalSecond::stop() {
    if (task_ && scope_) scope_->cancel(task_);
    task_ = 0;
}

void EachLocalSecond::scheduleNext() {
    auto& run = runtime::Runtime::current();
    const auto untilChange = run.native().msUntilNextSecond();
    const double delay = untilChange ? *untilChange : run.frameIntervalMs();
    task_ = scope_->callLater(delay, [this] {
        // The next one first, so that the function may stop it. A reading a little early (the
        // system's clock against the loop's) sees the same second and is read again at once.
        scheduleNext();
        fn_();
    });
}

} // namespace zobolegs
