/*
 * Computes easing curves as plain functions without state, and finds them by name through a fixed
 * table. The curves run from 0 to 1 but do not clamp t.
 */
#include "runtime/time/Easing.hpp"

namespace runtime::easing {

double linear(double t) {
    return t;
}
double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return t * (2 - t);
}
double quadInOut(double t) {
    // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
    return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
double cubicOut(double t) {
    const double u = t - 1;
    return u * u * u + 1;
}
double bounceOut(double t) {
    // Four parabolas of equal width factor; the first reaches 1 at t = 1 / 2.75, and the later
    // ones dip less each time, to 0.75, 0.9375 and 0.984375.
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double backOut(double t) {
    constexpr double s = 1.70158;
    const double u = t - 1;
    // Overshoots before settling: t = 0.5 already gives about 1.088.
    return u * u * ((s + 1) * u + s) + 1;
}

Easing byName(std::string_view name) {
    struct Named {
        std::string_view name;
        Easing fn;
    };
    static constexpr Named table[] = {
        {"linear", linear},     {"quadIn", quadIn},       {"quadOut", quadOut}, {"quadInOut", quadInOut},
        {"cubicOut", cubicOut}, {"bounceOut", bounceOut}, {"backOut", backOut}};
    for (const auto& n : table)
        if (n.name == name) return n.fn;
    return nullptr;
}

} // namespace runtime::easing
