#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Geometry.hpp"

#include <vector>

namespace runtime {

// One picture of a frame, ready to compose: the image's pixels placed on the device by
// `toDevice` (image pixel coordinates → device pixels), drawn with `alpha`.
struct DrawItem {
    BitmapDataPtr image;
    Matrix toDevice;
    double alpha = 1;
    bool smooth = true;  // filter when the image is scaled or turned
    bool opaque = false; // every pixel has full alpha
};

// A frame's pictures, bottom first.
using DisplayList = std::vector<DrawItem>;

// Whether `m` moves pixels of a w × h image without stretching or turning them (within a quarter
// of a pixel at the far edges): such images are copied pixel for pixel.
bool isPixelAligned(const Matrix& m, int width, int height);
// The same transform with its translation rounded to whole pixels and its linear part the identity.
Matrix snappedToPixels(const Matrix& m);
// Whether the two scale, turn and skew alike (their translations aside).
bool sameLinear(const Matrix& a, const Matrix& b);
// A solid rectangle: one pixel stretched, unturned, over the device rectangle `toDevice` maps it to
// (the display list's edges of one are whole pixels). Compositors fill it with the pixel's colour.
bool isStretchedPixel(const DrawItem& item);
// A stretched pixel's straight colour, each part 0..1, its alpha times the item's.
struct StraightColor {
    double red, green, blue, alpha;
};
StraightColor colorOfStretchedPixel(const DrawItem& item);

} // namespace runtime
