/*
 * Stateless tests and conversions that tell whether a picture can be copied whole or filled as one
 * colour, and with what placement or colour.
 */
#include "runtime/render/DrawItem.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace runtime {

bool isPixelAligned(const Matrix& m, int width, int height) {
    constexpr double quarter = 0.25;
    // The error is weighed at the far edge: for a width of 100, a scale of 1.002 drifts 0.2 pixels
    // and passes, 1.003 drifts 0.3 and fails.
    return std::abs(m.a - 1) * width < quarter && std::abs(m.d - 1) * height < quarter &&
           std::abs(m.b) * width < quarter && std::abs(m.c) * height < quarter;
}

Matrix snappedToPixels(const Matrix& m) {
    return {1, 0, 0, 1, std::round(m.tx), std::round(m.ty)};
}

bool sameLinear(const Matrix& a, const Matrix& b) {
    constexpr double eps = 1e-9;
    return std::abs(a.a - b.a) < eps && std::abs(a.b - b.b) < eps && std::abs(a.c - b.c) < eps &&
           std::abs(a.d - b.d) < eps;
}

bool isStretchedPixel(const DrawItem& item) {
    const Matrix& m = item.toDevice;
    return item.image && item.image->width == 1 && item.image->height == 1 && m.b == 0 && m.c == 0 &&
           m.a > 0 && m.d > 0;
}

// Reads the first pixel unchecked, so isStretchedPixel must hold.
StraightColor colorOfStretchedPixel(const DrawItem& item) {
    const std::uint32_t px = item.image->pixels[0];
    const double a = (px >> 24) / 255.0;
    // Also avoids dividing by zero below.
    if (a <= 0) return {0, 0, 0, 0};
    // Premultiplied, so the colour is the pixel's over its alpha.
    const auto channel = [&](int shift) { return std::min(1.0, ((px >> shift) & 0xFF) / 255.0 / a); };
    return {channel(16), channel(8), channel(0), a * std::clamp(item.alpha, 0.0, 1.0)};
}

} // namespace runtime
