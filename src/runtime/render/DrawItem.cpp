#include "runtime/render/DrawItem.hpp"

#include <cmath>

namespace runtime {

bool isPixelAligned(const Matrix& m, int width, int height) {
    constexpr double quarter = 0.25;
    return std::abs(m.a - 1) * width < quarter && std::abs(m.d - 1) * height < quarter &&
           std::abs(m.b) * width < quarter && std::abs(m.c) * height < quarter;
}

Matrix snappedToPixels(const Matrix& m) {
    return {1, 0, 0, 1, std::round(m.tx), std::round(m.ty)};
}

bool isStretchedPixel(const DrawItem& item) {
    const Matrix& m = item.toDevice;
    return item.image && item.image->width == 1 && item.image->height == 1 && m.b == 0 && m.c == 0 &&
           m.a > 0 && m.d > 0;
}

} // namespace runtime
