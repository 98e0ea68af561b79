#include "runtime/render/TurnedPictures.hpp"

#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/CairoItems.hpp"
#include "runtime/render/DrawnFrame.hpp"

#include <algorithm>

namespace runtime {

DrawItem TurnedPictures::placed(const DrawItem& item) {
    const Matrix& m = item.toDevice;
    if (m.b == 0 && m.c == 0) return item;
    // The same picture may be drawn turned several ways (two hands from one raster).
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.toDevice == m && e.source.lock() == item.image;
    });
    if (found == entries_.end()) {
        const PixelArea area = deviceArea(m, item.image->width, item.image->height);
        auto image = std::make_shared<BitmapData>(std::max(1, area.width), std::max(1, area.height));
        SurfaceHandle target(surfaceOver(*image));
        CairoHandle cr(cairo_create(target.get()));
        cairo_translate(cr.get(), -area.x, -area.y);
        paintItems(cr.get(), {DrawItem{item.image, m, 1, item.smooth, false}});
        cairo_surface_flush(target.get());
        entries_.push_back({item.image, m, std::move(image), area.x, area.y});
        found = std::prev(entries_.end());
    }
    found->used = true;
    return {found->image, {1, 0, 0, 1, double(found->x), double(found->y)}, item.alpha, item.smooth, false};
}

void TurnedPictures::endFrame() {
    std::erase_if(entries_, [](const Entry& e) { return !e.used; });
    for (auto& e : entries_)
        e.used = false;
}

} // namespace runtime
