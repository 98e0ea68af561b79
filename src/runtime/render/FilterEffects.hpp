#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Filters.hpp"

namespace runtime {

// Glow and blur on premultiplied ARGB32 pixels (BitmapData's layout).
//
// Amounts are in stage units and are turned into device pixels with the device scale (`scaleX`,
// `scaleY`), so a filter looks the same at every window size. A blur of amount b is `quality`
// passes of a box of about b pixels; the glow is the blurred coverage (the shape's alpha, or for an
// inner glow the alpha outside it) times `strength`, held at 1, in the filter's colour and alpha.

// Box radius of one pass for an amount in device pixels (box width 2r+1 ≈ amount).
int boxRadius(double amountPixels);

// How far a filter list can spread pixels beyond the drawn content, in device pixels per side.
struct FilterReach {
    int x = 0;
    int y = 0;
};
FilterReach filterReach(const FilterList& filters, double scaleX, double scaleY);

// Applies the filters in order; the image must already hold room for filterReach() around its content.
void applyFilters(BitmapData& image, const FilterList& filters, double scaleX, double scaleY);
void applyBlur(BitmapData& image, const BlurFilter& blur, double scaleX, double scaleY);
void applyGlow(BitmapData& image, const GlowFilter& glow, double scaleX, double scaleY);

} // namespace runtime
