#include "runtime/render/CairoCompositor.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/CairoItems.hpp"
#include "runtime/services/Files.hpp"

#include <algorithm>
#include <cstring>

namespace runtime {
namespace {

// While it lives, the cache draws a snapshot aside from the screen (what it makes replaces none of
// the screen's rasters), and a draft's rasters at a few scales only.
class DrawingAside {
public:
    DrawingAside(RasterCache& cache, bool draft) : cache_(cache) {
        cache_.setDraftDrawing(draft);
        cache_.setDrawingAside(true);
    }
    ~DrawingAside() {
        cache_.setDraftDrawing(false);
        cache_.setDrawingAside(false);
    }
    DrawingAside(const DrawingAside&) = delete;
    DrawingAside& operator=(const DrawingAside&) = delete;

private:
    RasterCache& cache_;
};

} // namespace

CairoCompositor::CairoCompositor(std::shared_ptr<RasterCache> cache)
    : cache_(std::move(cache)), builder_(*cache_) {}

void CairoCompositor::draw(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice,
                           const Rect& viewport, double filterScaleX, double filterScaleY) {
    items_.clear();
    builder_.build(object, {toDevice, viewport, filterScaleX, filterScaleY}, items_);
    paintItems(cr, items_);
    items_.clear();
    builder_.endFrame();
    cache_->endFrame();
}

BitmapDataPtr CairoCompositor::renderStage(const Stage& stage, int width, int height) {
    auto image = std::make_shared<BitmapData>(std::max(1, width), std::max(1, height),
                                              premultipliedArgb(stage.color(), 1));
    const double sx = double(image->width) / stage.stageWidth(),
                 sy = double(image->height) / stage.stageHeight();
    SurfaceHandle surface(surfaceOver(*image));
    CairoHandle cr(cairo_create(surface.get()));
    draw(cr.get(), stage, {sx, 0, 0, sy, 0, 0}, {0, 0, double(image->width), double(image->height)}, sx, sy);
    cairo_surface_flush(surface.get());
    return image;
}

void CairoCompositor::writeStagePng(const Stage& stage, int width, int height, const std::string& path) {
    // A shot is a still: every picture from its exact raster, even mid-zoom.
    cache_->setExactDrawing(true);
    const BitmapDataPtr image = renderStage(stage, width, height);
    cache_->setExactDrawing(false);
    writePng(*image, path);
}

BitmapDataPtr CairoCompositor::snapshot(const DisplayObject& object, const SnapshotRequest& request) {
    const int width = std::max(0, request.width), height = std::max(0, request.height);
    auto image =
        std::make_shared<BitmapData>(width, height, premultipliedArgb(request.fillColor, request.fillAlpha));
    if (width == 0 || height == 0) return image;
    // Filter amounts follow the snapshot's own scale, as they follow the window's on screen.
    const double fx = request.deviceTransform.maxScale(), fy = fx;
    SurfaceHandle surface(surfaceOver(*image));
    CairoHandle cr(cairo_create(surface.get()));
    const std::uint64_t frame = cache_->frame();
    {
        const DrawingAside aside(*cache_, request.draft);
        draw(cr.get(), object, request.deviceTransform, {0, 0, double(width), double(height)}, fx, fy);
    }
    cairo_surface_flush(surface.get());
    // A snapshot is drawn once, at its own scale: what it alone needed is not kept.
    cache_->dropMadeOnlyFor(frame);
    return image;
}

// Encoded in memory and written whole: whoever watches for the file never reads half a picture.
void writePng(const BitmapData& image, const std::string& path) {
    SurfaceHandle surface(surfaceOver(image));
    std::string bytes;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &bytes) != CAIRO_STATUS_SUCCESS)
        throw Error("writePng : cannot write " + path);
    try {
        Files::writeAtomically(path, bytes);
    } catch (const Error&) {
        throw Error("writePng : cannot write " + path);
    }
}

BitmapData readPng(const std::string& path) {
    SurfaceHandle png(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) throw Error("readPng : cannot read " + path);
    const int width = cairo_image_surface_get_width(png.get()),
              height = cairo_image_surface_get_height(png.get());
    BitmapData image(width, height);
    // Whatever format the file had, draw it into ARGB32.
    SurfaceHandle target(surfaceOver(image));
    CairoHandle cr(cairo_create(target.get()));
    cairo_set_source_surface(cr.get(), png.get(), 0, 0);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    cairo_surface_flush(target.get());
    return image;
}

} // namespace runtime
