#pragma once

#include <string_view>

namespace runtime {

// Maps progress t in [0, 1] to eased progress.
using Easing = double (*)(double t);

namespace easing {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicOut(double t);
double bounceOut(double t);
double backOut(double t);
// The easing used when a caller names none.
inline constexpr Easing standard = quadOut;
// By name ("linear", "quadIn", ...); unknown names give nullptr.
Easing byName(std::string_view name);
} // namespace easing

} // namespace runtime
