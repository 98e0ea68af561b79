#pragma once

#include "runtime/render/DrawItem.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

namespace runtime {

// A rectangle of output pixels.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    long long pixels() const { return empty() ? 0 : (long long)width * height; }
};

// The smallest rectangle holding both (either may be empty).
PixelArea bounds(const PixelArea& a, const PixelArea& b);
// Whether the two share a pixel.
bool overlaps(const PixelArea& a, const PixelArea& b);
// The smallest rectangle of `image` holding every pixel with any alpha (empty when there is none).
PixelArea colouredArea(const BitmapData& image);

// The output pixels a width × height image placed by `m` may touch, with a pixel of room for the
// smoothing of its edges.
PixelArea deviceArea(const Matrix& m, int width, int height);

// What the last frame drew, without keeping its images alive: whether a new frame's pictures give
// the same picture, and where on the output the two differ.
class DrawnFrame {
public:
    void remember(const DisplayList& items);
    void forget() { items_.clear(); }

    bool shows(const DisplayList& items) const;
    // The places of a width × height output where a picture is not drawn the same way at the same
    // place in the list, as it was and as it is: at most `most` rectangles that do not overlap, near
    // places joined where drawing them apart would cost more than drawing what lies between them
    // (none when nothing differs). A few small animations far apart stay a few small rectangles.
    std::vector<PixelArea> changedAreas(const DisplayList& items, int width, int height,
                                        std::size_t most = 8) const;
    // The smallest area that holds all of them.
    PixelArea changedArea(const DisplayList& items, int width, int height) const;

private:
    struct Item {
        std::weak_ptr<const BitmapData> image;
        Matrix toDevice;
        double alpha = 1;
        bool smooth = true, opaque = false;
        PixelArea area;
    };
    // The output pixels where `item` puts any colour: its image's pixels with alpha, placed.
    PixelArea coloured(const DrawItem& item) const;
    static bool same(const DrawItem& now, const Item& before);

    // Each image's coloured area (the rest draws nothing), found once per image: a picture made
    // with a margin, such as a filtered group, changes only where it has colour.
    struct Content {
        std::weak_ptr<const BitmapData> image;
        PixelArea area;
    };
    mutable std::unordered_map<const BitmapData*, Content> content_;
    std::vector<Item> items_;
};

} // namespace runtime
