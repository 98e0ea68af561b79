/*
 * Keeps tasks in an unsorted list and picks the earliest by a linear search for each run. runDue()
 * follows the clock as it stands, while advanceTo() moves a virtual clock from one due time to the
 * next; both go through runOne(), which reschedules or removes the task before calling it.
 * Callbacks may therefore add and cancel tasks freely.
 */
#include "runtime/time/Scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace runtime {

TaskId Scheduler::callAfter(double delayMs, std::function<void()> fn) {
    const TaskId id = nextId_++;
    // An interval of 0 marks a task that runs once; repeating tasks are held to at least 1 ms, so
    // the two cannot be confused.
    tasks_.push_back({id, nowMs() + std::max(0.0, delayMs), nextOrder_++, 0, false, std::move(fn)});
    return id;
}

TaskId Scheduler::callEvery(double intervalMs, std::function<void()> fn, bool skipMissed) {
    const double interval = std::max(1.0, intervalMs);
    return callEvery(interval, interval, std::move(fn), skipMissed);
}

TaskId Scheduler::callEvery(double firstDelayMs, double intervalMs, std::function<void()> fn,
                            bool skipMissed) {
    const TaskId id = nextId_++;
    tasks_.push_back({id, nowMs() + std::max(0.0, firstDelayMs), nextOrder_++, std::max(1.0, intervalMs),
                      skipMissed, std::move(fn)});
    return id;
}

void Scheduler::cancel(TaskId id) {
    std::erase_if(tasks_, [id](const Task& t) { return t.id == id; });
}

bool Scheduler::pending(TaskId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
}

std::size_t Scheduler::earliest() const {
    std::size_t best = tasks_.size();
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const Task& t = tasks_[i];
        if (best == tasks_.size() || t.dueMs < tasks_[best].dueMs ||
            (t.dueMs == tasks_[best].dueMs && t.order < tasks_[best].order))
            best = i;
    }
    // Equals tasks_.size() when there are no tasks; callers test for that before indexing.
    return best;
}

std::optional<double> Scheduler::nextDueMs() const {
    const std::size_t i = earliest();
    if (i == tasks_.size()) return std::nullopt;
    return tasks_[i].dueMs;
}

bool Scheduler::runOne(double now) {
    const std::size_t i = earliest();
    if (i == tasks_.size() || tasks_[i].dueMs > now) return false;
    Task& task = tasks_[i];
    std::function<void()> fn;
    if (task.intervalMs > 0) {
        // Counted from the old due time, not from now, so lateness does not add up over the runs.
        task.dueMs += task.intervalMs;
        // With an interval of 10, a task due at 100 and run at 130 moves to 110 and then by three
        // intervals to 140. The tiny addend matters when now falls exactly on a step: without it
        // the result would be 130, which is due again at once.
        if (task.skipMissed && task.dueMs <= now)
            task.dueMs += std::ceil((now - task.dueMs + 1e-9) / task.intervalMs) * task.intervalMs;
        task.order = nextOrder_++;
        fn = task.fn; // the task stays scheduled; it may cancel itself while running
    } else {
        // Moved out before the erase, so the function outlives its entry and pending() is already
        // false while it runs.
        fn = std::move(task.fn);
        tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Held back until the turn is closed, so running_ and the after-task hook are handled the same
    // for a task that throws.
    std::exception_ptr error;
    ++running_;
    try {
        if (beforeEach_) beforeEach_();
        fn();
    } catch (...) {
        error = std::current_exception();
    }
    --running_;
    if (afterEach_) afterEach_();
    if (error) {
        if (!onError_) std::rethrow_exception(error);
        onError_(error);
    }
    return true;
}

void Scheduler::runDue() {
    // Read once for the whole pass: tasks that fall due while others run wait for the next call,
    // and repeating tasks eventually move past this time.
    const double now = nowMs();
    while (runOne(now)) {
    }
}

void Scheduler::advanceTo(VirtualClock& clock, double targetMs, const std::function<void()>& afterEach) {
    for (;;) {
        const auto next = nextDueMs();
        if (!next || *next > targetMs) break;
        // An overdue task has a due time in the past; the maximum keeps the clock from going back
        // to it.
        clock.set(std::max(clock.nowMs(), *next));
        runOne(clock.nowMs());
        if (afterEach) afterEach();
    }
    clock.set(std::max(clock.nowMs(), targetMs));
}

} // namespace runtime
