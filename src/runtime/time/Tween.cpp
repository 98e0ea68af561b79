/*
 * Moves sets of numeric properties over time. start() notes the engine's clock time and enlists
 * the tween; each engine update then reads the clock once and passes that time to the listed
 * tweens, which turn it into a progress from 0 to 1, ease it and write the properties through
 * their setters. The engine holds weak references only, and a tween leaves its list on stop(), at
 * its end or on destruction, so the engine must outlive its tweens.
 */
#include "runtime/time/Tween.hpp"

#include "runtime/time/Clock.hpp"

#include <algorithm>

namespace runtime {

Tween::Tween(TweenEngine& engine, std::vector<TweenProperty> properties, double durationMs, Easing easing,
             double delayMs)
    : engine_(engine), properties_(std::move(properties)), durationMs_(std::max(0.0, durationMs)),
      easing_(easing ? easing : easing::standard), delayMs_(std::max(0.0, delayMs)) {}

Tween::~Tween() {
    engine_.remove(this);
}

void Tween::start() {
    startMs_ = engine_.nowMs();
    running_ = true;
    engine_.add(this);
    // Without a delay the start values show at once. A zero duration skips them, since its first
    // update goes straight to progress 1.
    if (delayMs_ == 0 && durationMs_ > 0) apply(0);
}

void Tween::stop() {
    running_ = false;
    engine_.remove(this);
}

void Tween::apply(double progress) {
    const double eased = easing_(progress);
    for (const auto& p : properties_)
        if (p.set) p.set(p.from + (p.to - p.from) * eased);
}

void Tween::update(double nowMs) {
    if (!running_) return;
    if (watchesTarget_ && target_.expired()) {
        stop();
        return;
    }
    // Started at 1000 with a delay of 200 and a duration of 400, a tween updated at 1300 has
    // elapsed 100 and progress 0.25.
    const double elapsed = nowMs - startMs_ - delayMs_;
    if (elapsed < 0) return;
    const double progress = durationMs_ <= 0 ? 1.0 : std::min(1.0, elapsed / durationMs_);
    apply(progress);
    if (progress >= 1.0) {
        // Stopping before the event lets a handler call start() again without that restart being
        // undone here.
        stop();
        dispatchEvent(COMPLETE);
    }
}

double TweenEngine::nowMs() const {
    return clock_.nowMs();
}

void TweenEngine::add(Tween* tween) {
    if (std::none_of(tweens_.begin(), tweens_.end(), [tween](const auto& t) { return t.get() == tween; }))
        tweens_.emplace_back(tween);
}

void TweenEngine::remove(Tween* tween) {
    // Dead references go too, so the call from a tween's destructor clears its entry even if that
    // already reads null.
    std::erase_if(tweens_, [tween](const auto& t) { return !t || t.get() == tween; });
}

void TweenEngine::update() {
    // Completion handlers may start or stop tweens: work on a copy of the list.
    updating_.assign(tweens_.begin(), tweens_.end());
    const double now = nowMs();
    for (auto& t : updating_)
        if (Tween* tween = t.get()) tween->update(now);
    updating_.clear();
}

} // namespace runtime
