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
};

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
    // The smallest area of a width × height output that holds every picture that is not drawn the
    // same way at the same place in the list, as it was and as it is (empty when none differs).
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

    // The smallest rectangle of each image that holds its pixels with alpha (the rest draws
    // nothing), found once per image: a picture made with a margin, such as a filtered group,
    // changes only where it has colour.
    struct Content {
        std::weak_ptr<const BitmapData> image;
        int x = 0, y = 0, width = 0, height = 0;
    };
    mutable std::unordered_map<const BitmapData*, Content> content_;
    std::vector<Item> items_;
};

} // namespace runtime
