/*
 * Paints a list of images in order onto a cairo context, later ones over earlier ones. Each image
 * is wrapped as a surface without copying its pixels and drawn under its own matrix, unless
 * fillStretchedPixel() can draw it as a plain rectangle.
 */
#include "runtime/render/CairoItems.hpp"

#include "runtime/render/CairoHandles.hpp"

namespace runtime {

// The surface borrows the pixels: the image must outlive it and its pixel storage must not move.
// The caller owns the returned surface.
cairo_surface_t* surfaceOver(BitmapData& image) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                               CAIRO_FORMAT_ARGB32, image.width, image.height,
                                               image.width * 4);
}

cairo_surface_t* surfaceOver(const BitmapData& image) {
    // Cairo only reads a source surface.
    return surfaceOver(const_cast<BitmapData&>(image));
}

bool fillStretchedPixel(cairo_t* cr, const DrawItem& item) {
    if (!isStretchedPixel(item)) return false;
    const StraightColor c = colorOfStretchedPixel(item);
    if (c.alpha > 0) {
        const Matrix& m = item.toDevice;
        cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
        cairo_rectangle(cr, m.tx, m.ty, m.a, m.d);
        cairo_fill(cr);
    }
    // True for a fully transparent item too: it is dealt with, and paintItems() goes on to the
    // next.
    return true;
}

void paintItems(cairo_t* cr, const DisplayList& items) {
    for (const auto& item : items) {
        if (!item.image || item.image->width <= 0 || item.image->height <= 0) continue;
        if (fillStretchedPixel(cr, item)) continue;
        SurfaceHandle source(surfaceOver(*item.image));
        cairo_save(cr);
        const Matrix& m = item.toDevice;
        const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr, &matrix);
        cairo_set_source_surface(cr, source.get(), 0, 0);
        const bool aligned = isPixelAligned(m, item.image->width, item.image->height);
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 aligned || !item.smooth ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        // The clip cuts off the soft fringe that bilinear filtering would draw past the image's
        // edges.
        cairo_rectangle(cr, 0, 0, item.image->width, item.image->height);
        cairo_clip(cr);
        if (item.alpha >= 1)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, item.alpha);
        // Undoes the transform and the clip, which would otherwise add up from item to item.
        cairo_restore(cr);
    }
}

} // namespace runtime
