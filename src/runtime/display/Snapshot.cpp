/*
 * Packs a colour and an alpha into one premultiplied pixel word, and answers snapshot requests
 * with a bitmap of just that fill while recording the request.
 */
#include "runtime/display/Snapshot.hpp"

#include <algorithm>
#include <cmath>

namespace runtime {

// Rounding can't lift a channel above alpha: 0xFF8000 at 0.5 gives 0x80804000.
std::uint32_t premultipliedArgb(Color color, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    const auto channel = [a](std::uint32_t c) { return std::uint32_t(std::lround(c * a)); };
    return (std::uint32_t(std::lround(a * 255)) << 24) | (channel((color >> 16) & 0xFF) << 16) |
           (channel((color >> 8) & 0xFF) << 8) | channel(color & 0xFF);
}

BitmapDataPtr FillSnapshotProvider::snapshot(const DisplayObject& object, const SnapshotRequest& request) {
    lastObject_ = &object;
    lastRequest_ = request;
    ++count_;
    return std::make_shared<BitmapData>(std::max(0, request.width), std::max(0, request.height),
                                        premultipliedArgb(request.fillColor, request.fillAlpha));
}

} // namespace runtime
