#pragma once

#include "runtime/display/Snapshot.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/DisplayListBuilder.hpp"
#include "runtime/render/RasterCache.hpp"

#include <cairo.h>

#include <memory>
#include <string>

namespace runtime {

// Draws display trees in software with cairo: the stage into an image of any size (headless shots),
// a subtree onto a bitmap (the stage's snapshots), or onto any cairo context (a PDF page).
// The stage is stretched to the image on each axis (scale(width / 800, height / 600)) and drawn at
// that resolution.
class CairoCompositor final : public SnapshotProvider {
public:
    // `cache` may be shared with another compositor of the same program.
    explicit CairoCompositor(std::shared_ptr<RasterCache> cache = std::make_shared<RasterCache>());

    // The stage's colour, then its tree.
    BitmapDataPtr renderStage(const Stage& stage, int width, int height);
    // Raises runtime::Error naming the file when it cannot be written.
    void writeStagePng(const Stage& stage, int width, int height, const std::string& path);

    // Draws `object`'s subtree onto `cr`, whose user space must be device pixels; `toDevice` maps
    // the object's own coordinates (its own looks ignored); `viewport` is the part of the device
    // that is drawn.
    void draw(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice, const Rect& viewport,
              double filterScaleX = 1, double filterScaleY = 1);

    BitmapDataPtr snapshot(const DisplayObject& object, const SnapshotRequest& request) override;

    RasterCache& cache() { return *cache_; }
    const DisplayListBuilder& builder() const { return builder_; }

private:
    std::shared_ptr<RasterCache> cache_;
    DisplayListBuilder builder_;
    DisplayList items_;
};

// Writes premultiplied ARGB32 pixels as a PNG file; raises runtime::Error naming the file on failure.
void writePng(const BitmapData& image, const std::string& path);
// Reads a PNG file into premultiplied ARGB32 pixels; raises runtime::Error naming the file on failure.
BitmapData readPng(const std::string& path);

} // namespace runtime
