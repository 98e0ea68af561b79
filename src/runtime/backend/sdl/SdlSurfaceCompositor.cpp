#include "runtime/backend/sdl/SdlSurfaceCompositor.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/CairoItems.hpp"
#include "runtime/render/DrawItem.hpp"

namespace runtime {
namespace {

// Cairo's RGB24 is 32-bit pixels with red, green and blue from the high byte down.
bool cairoCanDrawOn(const SDL_Surface* surface) {
    if (!surface) return false;
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// Pictures that fall on whole pixels are copied at whole pixels; turned ones are turned once and
// copied while they stay put; others (scaled) are sampled bilinearly, their edges fading over a pixel. No
// clip of their own: a clip that does not fall on whole pixels would make pixman blend through a coverage
// mask, several times slower.
void paintPictures(cairo_t* cr, const DisplayList& items, TurnedPictures& turned) {
    for (const auto& listed : items) {
        const DrawItem item = turned.placed(listed);
        const BitmapData& image = *item.image;
        if (image.width <= 0 || image.height <= 0) continue;
        SurfaceHandle source(surfaceOver(image));
        const bool aligned = isPixelAligned(item.toDevice, image.width, image.height);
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
    if (!force && !invalid_ && sameSize && stage.sceneVersion() == drawnScene_) return false;

    const double sx = width / stage.stageWidth(), sy = height / stage.stageHeight();
    items_.clear();
    builder_.build(stage, {{sx, 0, 0, sy, 0, 0}, {0, 0, double(width), double(height)}, sx, sy}, items_);
    const bool partial = !force && !invalid_ && sameSize && stage.color() == drawnColor_;
    // A timeline that moved on to a frame that looks like the last one changes the scene, not the
    // picture: nothing is drawn or sent.
    const PixelArea area =
        partial ? drawn_.changedArea(items_, width, height) : PixelArea{0, 0, width, height};
    drawnScene_ = stage.sceneVersion();
    if (area.empty()) {
        invalid_ = cache_->approximatedThisFrame();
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
        cairo_rectangle(cr.get(), area.x, area.y, area.width, area.height);
        cairo_clip(cr.get());
        const Color c = stage.color();
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr.get(), ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                             (c & 0xFF) / 255.0);
        cairo_paint(cr.get());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
        paintPictures(cr.get(), items_, turned_);
        turned_.endFrame();
        cairo_surface_flush(target.get());
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    toPresent_ = {area.x, area.y, area.width, area.height};
    ++framesDrawn_;
    // A leaf drawn from a raster of a nearby scale (mid-zoom) gets its exact raster next frame.
    invalid_ = cache_->approximatedThisFrame();
    drawnColor_ = stage.color();
    drawnWidth_ = width, drawnHeight_ = height;
    drawn_.remember(items_);
    builder_.endFrame();
    cache_->endFrame();
    items_.clear();
    return true;
}

void SdlSurfaceCompositor::present() {
    if (toPresent_.w > 0 && toPresent_.h > 0) SDL_UpdateWindowSurfaceRects(window_, &toPresent_, 1);
    toPresent_ = {};
}

} // namespace runtime
