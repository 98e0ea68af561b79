#pragma once

#include "runtime/display/Filters.hpp"

namespace zobolegs {

// The five glow styles of the framework; Defaults fills them when it initialises.
struct Glows {
    runtime::GlowFilter rightAnswer;
    runtime::GlowFilter wrongAnswer;
    // Declared for a selected answer; nothing applies it.
    runtime::GlowFilter selectedAnswer;
    runtime::GlowFilter buttonRollover;
    runtime::GlowFilter buttonClicked;
};

} // namespace zobolegs
