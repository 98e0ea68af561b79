#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/render/DrawItem.hpp"
#include "runtime/render/RasterCache.hpp"

#include <cstdint>
#include <unordered_map>

namespace runtime {

// Turns the visible part of a display tree into the pictures of one frame.
//
// Vector leaves come from the raster cache at their device scale; bitmaps are used as they are; a
// leaf that is one filled rectangle, not turned, is one pixel of its colour stretched over it.
// Alpha multiplies down the tree; invisible objects and objects of alpha 0 add nothing. An object
// with filters is drawn with its subtree into an image of its own at device resolution, the
// filters are applied there, and that image is kept until the subtree, the filters or the
// object's scale or turn change (moving it reuses the image).
class DisplayListBuilder {
public:
    explicit DisplayListBuilder(RasterCache& cache) : cache_(cache) {}

    struct Target {
        Matrix rootToDevice;     // the root's own coordinates → device pixels (its own looks are ignored)
        Rect viewport;           // device pixels; leaves wholly outside are left out
        double filterScaleX = 1; // device pixels per stage unit, for filter amounts
        double filterScaleY = 1;
    };
    void build(const DisplayObject& root, const Target& target, DisplayList& out);

    // Ends a frame: forgets filtered images of objects not drawn for a while.
    void endFrame();
    std::size_t filteredImages() const { return filtered_.size(); }
    std::uint64_t filteredMade() const { return filteredMade_; }

    // A leaf that is one filled rectangle: its rectangle, and its colour as one premultiplied pixel.
    struct SolidRect {
        Rect rect;
        std::uint32_t pixel;
        bool opaque;
    };

private:
    struct Filtered {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t signature = 0;
        FilterList filters;
        Matrix toDevice;
        double filterScaleX = 0, filterScaleY = 0;
        BitmapDataPtr image;
        Matrix imageToDevice;
        std::uint64_t lastUsedFrame = 0;
    };

    // The graphics build() will ask the cache for, to have them rasterised at once beforehand.
    void collectLeaves(const DisplayObject& object, const Matrix& toDevice,
                       std::vector<RasterCache::GraphicLeaf>& out) const;
    bool reusable(const Filtered& entry, const DisplayObject& object, const Matrix& toDevice,
                  std::uint64_t signature) const;
    // Where `child` of an object placed by `parentToDevice` is placed on the device.
    Matrix childToDevice(const Matrix& parentToDevice, const DisplayObject& child) const;
    void visit(const DisplayObject& object, const Matrix& toDevice, double alpha, DisplayList& out);
    void visitContent(const DisplayObject& object, const Matrix& toDevice, double alpha, DisplayList& out);
    void visitFiltered(const DisplayObject& object, const Matrix& toDevice, double alpha, DisplayList& out);
    void addRaster(const Raster* raster, const Matrix& toDevice, double alpha, DisplayList& out);
    void addSolid(const GraphicPtr& graphic, const SolidRect& solid, const Matrix& toDevice, double alpha,
                  DisplayList& out);

    RasterCache& cache_;
    Target target_;
    std::vector<RasterCache::GraphicLeaf> leaves_;
    std::unordered_map<const DisplayObject*, Filtered> filtered_;
    // The one-pixel pictures of the solid rectangles drawn lately, kept so that a frame's list names
    // the same picture as the last one's.
    struct Solid {
        std::weak_ptr<const VectorGraphic> graphic;
        BitmapDataPtr image;
        std::uint64_t lastUsedFrame = 0;
    };
    std::unordered_map<const VectorGraphic*, Solid> solids_;
    std::uint64_t frame_ = 1;
    std::uint64_t filteredMade_ = 0;
};

// A number that changes whenever anything drawn in `object`'s subtree changes (its own looks
// aside): content, children, and the looks of every descendant.
std::uint64_t subtreeSignature(const DisplayObject& object);

} // namespace runtime
