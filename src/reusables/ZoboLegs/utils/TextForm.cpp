/*
 * Turns a double into text, settling NaN, the infinities and both zeros first so that
 * std::to_chars sees only finite, non-zero values.
 */
#include "reusables/ZoboLegs/utils/TextForm.hpp"

#include <charconv>
#include <cmath>

namespace zobolegs {

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0"; // also -0
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace zobolegs
