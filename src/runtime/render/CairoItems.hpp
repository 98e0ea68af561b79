#pragma once

#include "runtime/render/DrawItem.hpp"

#include <cairo.h>

namespace runtime {

// Composes the pictures onto a cairo context whose user space is device pixels.
void paintItems(cairo_t* cr, const DisplayList& items);

// Fills `item` when it is a stretched pixel (a solid rectangle), and says whether it was one.
bool fillStretchedPixel(cairo_t* cr, const DrawItem& item);

// A cairo surface over a bitmap's pixels (no copy); the bitmap must outlive it.
cairo_surface_t* surfaceOver(BitmapData& image);
cairo_surface_t* surfaceOver(const BitmapData& image);

} // namespace runtime
