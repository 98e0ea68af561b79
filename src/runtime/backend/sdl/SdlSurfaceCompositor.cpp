#include "runtime/backend/sdl/SdlSurfaceCompositor.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/CairoItems.hpp"
#include "runtime/render/DrawItem.hpp"

#include <algorithm>

namespace runtime {
namespace {

// Cairo's RGB24 is 32-bit pixels with red, green and blue from the high byte down.
bool cairoCanDrawOn(const SDL_Surface* surface) {
    if (!surface) return false;
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// Pictures that fall on whole pixels are copied at whole pixels; turned ones are turned once and
// copied while they stay put; others (scaled) are sampled bilinearly, their edges fading over a pixel.
// Each changed place is drawn on its own, under a clip on whole pixels, with only the pictures that
// reach it: pixman then copies and blends rectangles, and a far animation costs nothing here.
void paintPictures(cairo_t* cr, const DisplayList& items, const std::vector<PixelArea>& areas,
                   Color background, TurnedPictures& turned) {
    struct Placed {
        DrawItem item;
        PixelArea area;
        bool aligned;
    };
    std::vector<Placed> placed;
    placed.reserve(items.size());
    for (const auto& listed : items) {
        const PixelArea reach = deviceArea(listed.toDevice, listed.image->width, listed.image->height);
        if (listed.image->width <= 0 || listed.image->height <= 0 ||
            std::none_of(areas.begin(), areas.end(), [&](const PixelArea& a) { return overlaps(a, reach); }))
            continue;
        const DrawItem item = turned.placed(listed);
        const bool aligned = isPixelAligned(item.toDevice, item.image->width, item.image->height);
        placed.push_back({item, deviceArea(item.toDevice, item.image->width, item.image->height), aligned});
    }
    // An opaque picture on whole pixels under all the others that covers the place (the backdrop)
    // replaces the background there.
    const auto coveredByBackdrop = [&](const PixelArea& area) {
        const auto first = std::find_if(placed.begin(), placed.end(),
                                        [&](const Placed& p) { return overlaps(area, p.area); });
        if (first == placed.end() || !first->aligned || !first->item.opaque || first->item.alpha < 1 ||
            isStretchedPixel(first->item))
            return false;
        const Matrix at = snappedToPixels(first->item.toDevice);
        const int x = int(at.tx), y = int(at.ty);
        return x <= area.x && y <= area.y && x + first->item.image->width >= area.x + area.width &&
               y + first->item.image->height >= area.y + area.height;
    };
    for (const PixelArea& area : areas) {
        cairo_save(cr);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
        if (!coveredByBackdrop(area)) {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgb(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                                 (background & 0xFF) / 255.0);
            cairo_paint(cr);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const auto& [item, reach, aligned] : placed) {
            if (!overlaps(area, reach)) continue;
            if (fillStretchedPixel(cr, item)) continue;
            const BitmapData& image = *item.image;
            SurfaceHandle source(surfaceOver(image));
            const Matrix m = aligned ? snappedToPixels(item.toDevice) : item.toDevice;
            cairo_save(cr);
            const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
            cairo_transform(cr, &matrix);
            cairo_set_source_surface(cr, source.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr),
                                     aligned || !item.smooth ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
            if (aligned && item.opaque && item.alpha >= 1) {
                // An opaque picture on whole pixels replaces what is under it: a copy, not a blend
                // (within its own rectangle: cairo's copy also clears what its source does not cover).
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_rectangle(cr, 0, 0, image.width, image.height);
                cairo_fill(cr);
            } else if (item.alpha >= 1)
                cairo_paint(cr);
            else
                cairo_paint_with_alpha(cr, item.alpha);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
}

} // namespace

bool SdlSurfaceCompositor::usable(SDL_Window* window) {
    return cairoCanDrawOn(SDL_GetWindowSurface(window));
}

SdlSurfaceCompositor::SdlSurfaceCompositor(SDL_Window* window, std::shared_ptr<RasterCache> cache)
    : window_(window), cache_(std::move(cache)), builder_(*cache_) {
    debugLog("SdlSurfaceCompositor : cairo on the window's pixels");
}

bool SdlSurfaceCompositor::render(const Stage& stage, bool force) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!cairoCanDrawOn(surface)) return false;
    const int width = surface->w, height = surface->h;
    if (width <= 0 || height <= 0) return false;
    const bool sameSize = width == drawnWidth_ && height == drawnHeight_;
    if (!force && !invalid_ && !exactDue_ && sameSize && stage.sceneVersion() == drawnScene_) return false;

    const double sx = width / stage.stageWidth(), sy = height / stage.stageHeight();
    items_.clear();
    cache_->setExactDrawing(exactDue_);
    builder_.build(stage, {{sx, 0, 0, sy, 0, 0}, {0, 0, double(width), double(height)}, sx, sy}, items_);
    cache_->setExactDrawing(false);
    exactDue_ = false;
    const bool partial = !force && !invalid_ && sameSize && stage.color() == drawnColor_;
    // A timeline that moved on to a frame that looks like the last one changes the scene, not the
    // picture: nothing is drawn or sent.
    const std::vector<PixelArea> areas =
        partial ? drawn_.changedAreas(items_, width, height) : std::vector<PixelArea>{{0, 0, width, height}};
    drawnScene_ = stage.sceneVersion();
    if (areas.empty()) {
        approximated_ = cache_->approximatedThisFrame();
        builder_.endFrame();
        cache_->endFrame();
        items_.clear();
        return false;
    }

    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    {
        SurfaceHandle target(cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, width, height, surface->pitch));
        CairoHandle cr(cairo_create(target.get()));
        paintPictures(cr.get(), items_, areas, stage.color(), turned_);
        turned_.endFrame();
        cairo_surface_flush(target.get());
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    toPresent_.clear();
    for (const PixelArea& area : areas)
        toPresent_.push_back({area.x, area.y, area.width, area.height});
    ++framesDrawn_;
    // A leaf drawn from a raster of a nearby scale (mid-zoom) gets its exact raster later, which
    // differs from the one drawn: only its place is drawn again then.
    invalid_ = false;
    approximated_ = cache_->approximatedThisFrame();
    drawnColor_ = stage.color();
    drawnWidth_ = width, drawnHeight_ = height;
    drawn_.remember(items_);
    builder_.endFrame();
    cache_->endFrame();
    items_.clear();
    return true;
}

void SdlSurfaceCompositor::present() {
    if (!toPresent_.empty()) SDL_UpdateWindowSurfaceRects(window_, toPresent_.data(), int(toPresent_.size()));
    toPresent_.clear();
}

} // namespace runtime
