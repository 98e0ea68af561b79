#pragma once

#include <chrono>

namespace runtime {

// The one source of time, in milliseconds since the clock was made.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

class SystemClock final : public Clock {
public:
    double nowMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Time that moves only when told to: tests and the headless mode.
class VirtualClock final : public Clock {
public:
    double nowMs() const override { return now_; }
    void set(double ms) { now_ = ms; }

private:
    double now_ = 0;
};

} // namespace runtime
