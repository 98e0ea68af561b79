#pragma once

#include "runtime/display/DisplayObject.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace runtime {

// Pixels in cairo's ARGB32 layout: premultiplied alpha, one 32-bit word per pixel, rows of
// `width` words without padding. Immutable once shared: renderers cache textures by identity.
struct BitmapData {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    BitmapData() = default;
    BitmapData(int w, int h, std::uint32_t argb = 0)
        : width(w), height(h), pixels(std::size_t(w) * h, argb) {}
    std::uint32_t at(int px, int py) const { return pixels[std::size_t(py) * width + px]; }
};

using BitmapDataPtr = std::shared_ptr<const BitmapData>;

// Shows a BitmapData at one unit per pixel, its top-left at the origin.
class Bitmap : public DisplayObject {
public:
    static std::shared_ptr<Bitmap> create(BitmapDataPtr data = nullptr, bool smoothing = false);

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

    Rect contentBounds() const override;

protected:
    Bitmap();
    // Bitmaps are hit on their whole rectangle, with or without the shape flag.
    bool hitsContent(Point local, bool) const override { return contentBounds().contains(local); }

private:
    BitmapDataPtr data_;
    bool smoothing_ = false;
};

} // namespace runtime
