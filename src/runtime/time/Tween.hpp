#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/time/Easing.hpp"

#include <functional>
#include <vector>

namespace runtime {

class TweenEngine;

// One numeric property moved by a tween.
struct TweenProperty {
    std::function<void(double)> set;
    double from = 0;
    double to = 0;
};

// Moves numeric properties from their start to their end values over a duration, after a delay.
// Sends "tweenComplete" when it reaches the end; stop() ends it without that notice.
class Tween : public EventDispatcher {
public:
    static inline const std::string COMPLETE = "tweenComplete";

    Tween(TweenEngine& engine, std::vector<TweenProperty> properties, double durationMs,
          Easing easing = easing::standard, double delayMs = 0);
    ~Tween() override;

    void start();
    void stop();
    bool running() const { return running_; }
    // Stops the tween by itself once `target` no longer exists.
    void watchTarget(const Lifetime& target) { target_ = target.watch(), watchesTarget_ = true; }

    // Brings the properties to the value for the given time; the engine calls it every frame.
    void update(double nowMs);

private:
    void apply(double progress);

    TweenEngine& engine_;
    std::vector<TweenProperty> properties_;
    double durationMs_;
    Easing easing_;
    double delayMs_;
    double startMs_ = 0;
    bool running_ = false;
    std::weak_ptr<const void> target_;
    bool watchesTarget_ = false;
};

// Keeps the running tweens and moves them once per frame.
class TweenEngine {
public:
    explicit TweenEngine(const class Clock& clock) : clock_(clock) {}
    void update();
    double nowMs() const;
    std::size_t runningCount() const { return tweens_.size(); }

private:
    friend class Tween;
    void add(Tween* tween);
    void remove(Tween* tween);

    const Clock& clock_;
    std::vector<WeakRef<Tween>> tweens_;
    std::vector<WeakRef<Tween>> updating_;
};

} // namespace runtime
