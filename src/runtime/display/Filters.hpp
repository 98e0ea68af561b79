#pragma once

#include "runtime/display/Graphic.hpp"

#include <variant>
#include <vector>

namespace runtime {

// A glow around (or, with `inner`, inside) the drawn shape; `knockout` hides the object itself and
// keeps only the glow.
struct GlowFilter {
    Color color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool operator==(const GlowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
    bool operator==(const BlurFilter&) const = default;
};

using Filter = std::variant<GlowFilter, BlurFilter>;
// Applied in order; the list is replaced as a whole and compared by value.
using FilterList = std::vector<Filter>;

} // namespace runtime
