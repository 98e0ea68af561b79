#include "runtime/Runtime.hpp"

#include "runtime/core/Error.hpp"

namespace runtime {
namespace {
Runtime*& currentRuntime() {
    static Runtime* runtime = nullptr;
    return runtime;
}

std::unique_ptr<Clock> makeClock(Runtime::TimeKind kind) {
    if (kind == Runtime::TimeKind::Virtual) return std::make_unique<VirtualClock>();
    return std::make_unique<SystemClock>();
}
} // namespace

Runtime::Runtime(TimeKind time, std::uint64_t seed)
    : clock_(makeClock(time)), virtualClock_(time == TimeKind::Virtual ? static_cast<VirtualClock*>(clock_.get()) : nullptr),
      scheduler_(*clock_), tweens_(*clock_), random_(std::make_unique<SeededRandom>(seed)) {
    previous_ = currentRuntime();
    currentRuntime() = this;
    scheduler_.setAfterEachTask([this] { endOfTurn_.flush(); });
}

Runtime::~Runtime() {
    endOfTurn_.flush();
    currentRuntime() = previous_;
}

Runtime& Runtime::current() {
    if (!currentRuntime()) throw Error("Runtime.current() : no runtime exists.");
    return *currentRuntime();
}

bool Runtime::exists() { return currentRuntime() != nullptr; }

void Runtime::advance(double ms) {
    if (!virtualClock_) throw Error("Runtime.advance() : the clock is not virtual.");
    scheduler_.advanceTo(*virtualClock_, virtualClock_->nowMs() + ms);
}

} // namespace runtime
