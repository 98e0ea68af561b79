#pragma once

#include "runtime/core/EndOfTurn.hpp"
#include "runtime/time/Clock.hpp"
#include "runtime/time/Random.hpp"
#include "runtime/time/Scheduler.hpp"
#include "runtime/time/Tween.hpp"

#include <memory>

namespace runtime {

// Everything the platform gives one run of the program: the clock and what it drives, randomness,
// the end-of-turn release of objects. One instance is current at a time (the program's, or a test's);
// the game layer reaches it through current() as the original platform's globals were reached.
class Runtime {
public:
    enum class TimeKind { System, Virtual };
    explicit Runtime(TimeKind time = TimeKind::System, std::uint64_t seed = std::random_device{}());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    Clock& clock() { return *clock_; }
    // The virtual clock, or nullptr on system time.
    VirtualClock* virtualClock() { return virtualClock_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenEngine& tweens() { return tweens_; }
    Random& random() { return *random_; }
    void setRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }
    EndOfTurn& endOfTurn() { return endOfTurn_; }

    // Virtual time only: moves the clock forward, running everything that falls due on the way.
    void advance(double ms);

private:
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    Scheduler scheduler_;
    TweenEngine tweens_;
    std::unique_ptr<Random> random_;
    EndOfTurn endOfTurn_;
    Runtime* previous_ = nullptr;
};

} // namespace runtime
