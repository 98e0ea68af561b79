#pragma once

#include "runtime/core/Lifetime.hpp"
#include "runtime/time/Clock.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace runtime {

using TaskId = std::uint64_t;

// Runs callbacks at their time. Tasks due at the same millisecond run in the order they were
// scheduled; a repeating task counts as scheduled again each time it runs. A task scheduled while
// another runs never runs inside that call: at the earliest on the next pass of the loop.
class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    double nowMs() const { return clock_.nowMs(); }
    Clock& clock() const { return clock_; }

    TaskId callAfter(double delayMs, std::function<void()> fn);
    // Repeats every interval (at least 1 ms). With `skipMissed`, a late clock skips missed runs
    // instead of catching up (the frame tick does that).
    TaskId callEvery(double intervalMs, std::function<void()> fn, bool skipMissed = false);
    // The same, first due after `firstDelayMs` (0 or more) instead of one interval.
    TaskId callEvery(double firstDelayMs, double intervalMs, std::function<void()> fn, bool skipMissed);
    void cancel(TaskId id);
    bool pending(TaskId id) const;

    // Runs every task due at the clock's current time, including tasks they schedule for now.
    void runDue();
    std::optional<double> nextDueMs() const;
    // True while a task runs (its turn is not over).
    bool runningTask() const { return running_ > 0; }
    // Tasks scheduled and not yet run or cancelled (repeating ones count once).
    std::size_t pendingCount() const { return tasks_.size(); }

    // Virtual time: sets the clock to each due time in turn, up to `targetMs`.
    // `afterEach` runs after every task (the event loop's end of turn).
    void advanceTo(class VirtualClock& clock, double targetMs, const std::function<void()>& afterEach = {});

    // Called after every task that runs; the event loop releases deferred objects there.
    void setAfterEachTask(std::function<void()> fn) { afterEach_ = std::move(fn); }
    // Called before every task runs.
    void setBeforeEachTask(std::function<void()> fn) { beforeEach_ = std::move(fn); }

    // An exception from a task stops that task only: it goes to this handler, the turn ends as usual
    // and the next task runs. Without a handler it leaves the call that ran the task, after the turn.
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    const Lifetime& lifetime() const { return lifetime_; }

private:
    struct Task {
        TaskId id;
        double dueMs;
        std::uint64_t order;
        double intervalMs;
        bool skipMissed;
        std::function<void()> fn;
    };
    std::size_t earliest() const;
    bool runOne(double nowMs);

    Clock& clock_;
    std::vector<Task> tasks_;
    TaskId nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::function<void()> afterEach_;
    std::function<void()> beforeEach_;
    ErrorHandler onError_;
    int running_ = 0;
    Lifetime lifetime_;
};

} // namespace runtime
