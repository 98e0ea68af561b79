#include "runtime/render/TurnedPictures.hpp"

#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/CairoItems.hpp"
#include "runtime/render/DrawnFrame.hpp"

#include <algorithm>
#include <cmath>

namespace runtime {

DrawItem TurnedPictures::placed(const DrawItem& item) {
    const Matrix& m = item.toDevice;
    if (m.b == 0 && m.c == 0) return item;
    // The same picture may be drawn turned several ways (two hands from one raster). One turned
    // the same way and moved by whole pixels is the same turned picture, moved.
    const auto wholePixelsApart = [](double a, double b) { return a - b == std::round(a - b); };
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return sameLinear(e.toDevice, m) && wholePixelsApart(m.tx, e.toDevice.tx) &&
               wholePixelsApart(m.ty, e.toDevice.ty) && e.source.lock() == item.image;
    });
    if (found == entries_.end()) {
        const PixelArea area = deviceArea(m, item.image->width, item.image->height);
        auto image = std::make_shared<BitmapData>(std::max(1, area.width), std::max(1, area.height));
        SurfaceHandle target(surfaceOver(*image));
        SurfaceHandle source(surfaceOver(*item.image));
        CairoHandle cr(cairo_create(target.get()));
        cairo_translate(cr.get(), -area.x, -area.y);
        const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr.get(), &matrix);
        cairo_set_source_surface(cr.get(), source.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()),
                                 item.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        // No clip: a turned clip would make pixman blend through a coverage mask, several times
        // slower, and the picture's own edge already ends it (fading over a pixel).
        cairo_paint(cr.get());
        cairo_surface_flush(target.get());
        entries_.push_back({item.image, m, std::move(image), area.x, area.y});
        found = std::prev(entries_.end());
    }
    found->used = true;
    const double x = found->x + std::round(m.tx - found->toDevice.tx);
    const double y = found->y + std::round(m.ty - found->toDevice.ty);
    return {found->image, {1, 0, 0, 1, x, y}, item.alpha, item.smooth, false};
}

void TurnedPictures::endFrame() {
    ++frame_;
    for (auto& e : entries_)
        if (e.used) e.lastUsedFrame = frame_;
    // A picture turned another way this frame (a hand that moved) no longer needs its old turn; one
    // that was not drawn because nothing changed around it keeps it a while.
    std::erase_if(entries_, [&](const Entry& e) {
        if (e.used) return false;
        if (e.source.expired() || frame_ - e.lastUsedFrame > kKeepFrames) return true;
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& other) {
            return other.used && other.source.lock() == e.source.lock();
        });
    });
    for (auto& e : entries_)
        e.used = false;
}

} // namespace runtime
