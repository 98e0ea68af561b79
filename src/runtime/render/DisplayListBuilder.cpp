/*
 * Flattens a display tree into a bottom-first list of placed pictures. A build walks the tree
 * twice: collectLeaves gathers the vector graphics to rasterise ahead, then visitContent and visit
 * emit the items, an object's own content before its children. Both walks place children through
 * childToDevice, so what is asked for ahead matches what is drawn. A filtered subtree goes through
 * the same visitContent into an image of its own, with target_ swapped meanwhile. filtered_ and
 * solids_ carry pictures from frame to frame; endFrame advances the count that ages them, so it
 * belongs after a frame's builds.
 */
#include "runtime/render/DisplayListBuilder.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Snapshot.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/CairoItems.hpp"
#include "runtime/render/FilterEffects.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace runtime {
namespace {

// Counts for the one-pixel pictures too: an entry last used in frame 10 is dropped at the end of
// frame 60.
constexpr int kFilteredKeepFrames = 50;
// In device pixels, with the filters' margins included; a larger object is drawn without its
// filters.
constexpr int kMaxFilteredSide = 4096;

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    // FNV-1a over the 8 bytes of v.
    for (int i = 0; i < 8; ++i)
        h = (h ^ ((v >> (8 * i)) & 0xFF)) * 1099511628211ull;
    return h;
}

// Depth first and order-dependent, so swapping two children changes the result. The object's own
// looks are left to the caller; those of its descendants are mixed in by their parents.
void sign(const DisplayObject& object, std::uint64_t& h) {
    h = mix(h, object.contentVersion());
    if (!object.isContainer()) return;
    const auto& container = static_cast<const DisplayObjectContainer&>(object);
    h = mix(h, container.childrenVersion());
    for (const auto& child : container.children()) {
        // The address tells a child from another put in its place with equal version numbers.
        h = mix(h, reinterpret_cast<std::uintptr_t>(child.get()));
        h = mix(h, child->looksVersion());
        sign(*child, h);
    }
}

GraphicPtr ownGraphic(const DisplayObject& object) {
    switch (object.kind()) {
    case DisplayKind::Shape:
        return static_cast<const Shape&>(object).graphic();
    case DisplayKind::Sprite:
    case DisplayKind::MovieClip:
        return static_cast<const Sprite&>(object).graphic();
    default:
        return nullptr;
    }
}

// A graphic that is one filled rectangle and nothing else (a veil over the stage, a plain panel), not
// turned, is drawn by the compositor as one pixel stretched over the rectangle: a veil as large as the
// window would otherwise be a raster as large as the window.
std::optional<DisplayListBuilder::SolidRect> solidOnDevice(const VectorGraphic& graphic,
                                                           const Matrix& toDevice) {
    using Kind = DrawCommand::Kind;
    const auto& c = graphic.commands;
    // The closing EndFill may be absent. The zero tests are exact, so even a quarter turn goes to
    // the raster cache instead.
    if (toDevice.b != 0 || toDevice.c != 0 || !graphic.svg.empty() || c.size() < 2 || c.size() > 3 ||
        c[0].kind != Kind::BeginFill || c[1].kind != Kind::Rect ||
        (c.size() == 3 && c[2].kind != Kind::EndFill))
        return std::nullopt;
    // Only the fill's own alpha goes into the pixel; the alpha inherited from the tree stays apart
    // in the DrawItem.
    const double alpha = std::clamp(c[0].alpha, 0.0, 1.0);
    return DisplayListBuilder::SolidRect{
        {c[1].v[0], c[1].v[1], c[1].v[2], c[1].v[3]}, premultipliedArgb(c[0].color, alpha), alpha >= 1};
}

} // namespace

std::uint64_t subtreeSignature(const DisplayObject& object) {
    std::uint64_t h = 1469598103934665603ull;
    sign(object, h);
    return h;
}

// Appends to `out` without clearing it. Starting at visitContent rather than visit is what leaves
// the root's matrix, alpha, visibility and filters out of account.
void DisplayListBuilder::build(const DisplayObject& root, const Target& target, DisplayList& out) {
    target_ = target;
    leaves_.clear();
    collectLeaves(root, target.rootToDevice, leaves_);
    cache_.rasteriseAhead(leaves_);
    // The leaves hold shared graphics and raw object pointers, so they are let go as soon as the
    // cache has used them.
    leaves_.clear();
    visitContent(root, target.rootToDevice, 1, out);
}

// Has to skip and place objects as visit does, or the cache would prepare rasters at placements
// that are not drawn. It does not test the viewport.
void DisplayListBuilder::collectLeaves(const DisplayObject& object, const Matrix& toDevice,
                                       std::vector<RasterCache::GraphicLeaf>& out) const {
    if (GraphicPtr graphic = ownGraphic(object); graphic && !solidOnDevice(*graphic, toDevice))
        out.push_back({&object, std::move(graphic), toDevice});
    if (!object.isContainer()) return;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(object).children()) {
        if (!child->visible() || !(child->alpha() > 0)) continue;
        const Matrix childToDevice = this->childToDevice(toDevice, *child);
        if (!child->filters().empty()) {
            // A filtered image that is kept is drawn without its leaves.
            const auto found = filtered_.find(child.get());
            if (found != filtered_.end() && found->second.owner.lock().get() == child.get() &&
                reusable(found->second, *child, childToDevice, subtreeSignature(*child)))
                continue;
        }
        collectLeaves(*child, childToDevice, out);
    }
}

// Translation is left out of the comparison, since visitFiltered shifts the kept image. An entry
// without an image, such as one too big to filter, fails here and is tried again at its next
// drawing.
bool DisplayListBuilder::reusable(const Filtered& entry, const DisplayObject& object, const Matrix& toDevice,
                                  std::uint64_t signature) const {
    return entry.image && entry.signature == signature && entry.filters == object.filters() &&
           entry.filterScaleX == target_.filterScaleX && entry.filterScaleY == target_.filterScaleY &&
           sameLinear(entry.toDevice, toDevice);
}

Matrix DisplayListBuilder::childToDevice(const Matrix& parentToDevice, const DisplayObject& child) const {
    const Matrix& own = child.matrix();
    Matrix toDevice = parentToDevice * own;
    // A group that only moves its parent's picture, unturned, sits on whole pixels. Its parts keep
    // their places within it, and a group floating by parts of a pixel a frame (a waiting body)
    // looks the same, and is not drawn again, until it crosses a pixel: its turned parts move with
    // it as they were turned. A group that scales or turns itself keeps its exact place, so that a
    // slow zoom does not wobble.
    if (child.isContainer() && own.a == 1 && own.b == 0 && own.c == 0 && own.d == 1 && toDevice.b == 0 &&
        toDevice.c == 0) {
        // With a parent scale of 2, an own tx of 5.2 gives 10.4 and lands on 10; at 5.25 it gives
        // 10.5 and steps to 11.
        toDevice.tx = std::round(toDevice.tx);
        toDevice.ty = std::round(toDevice.ty);
    }
    return toDevice;
}

// Takes the parent's placement and alpha, and hands on the object's own to visitContent or
// visitFiltered.
void DisplayListBuilder::visit(const DisplayObject& object, const Matrix& parentToDevice, double parentAlpha,
                               DisplayList& out) {
    if (!object.visible()) return;
    const double alpha = parentAlpha * object.alpha();
    // Written as a negation so that a NaN alpha is dropped too.
    if (!(alpha > 0)) return;
    const Matrix toDevice = childToDevice(parentToDevice, object);
    if (!object.filters().empty())
        visitFiltered(object, toDevice, alpha, out);
    else
        visitContent(object, toDevice, alpha, out);
}

void DisplayListBuilder::addRaster(const Raster* raster, const Matrix& toDevice, double alpha,
                                   DisplayList& out) {
    if (!raster) return;
    // toLocal takes image pixels to the object's coordinates, so the product takes them on to the
    // device.
    DrawItem item{raster->image, toDevice * raster->toLocal, alpha, true, raster->opaque};
    const Rect onDevice =
        item.toDevice.mapRect({0, 0, double(item.image->width), double(item.image->height)});
    if (!onDevice.intersects(target_.viewport)) return;
    if (isPixelAligned(item.toDevice, item.image->width, item.image->height))
        item.toDevice = snappedToPixels(item.toDevice);
    out.push_back(std::move(item));
}

void DisplayListBuilder::addSolid(const GraphicPtr& graphic, const SolidRect& solid, const Matrix& toDevice,
                                  double alpha, DisplayList& out) {
    if (solid.rect.empty() || (solid.pixel >> 24) == 0) return;
    auto& kept = solids_[graphic.get()];
    // The map is keyed by address, which a new graphic may inherit from a dead one; the weak
    // pointer tells them apart. The pixel is made once per graphic, so this counts on its commands
    // not changing afterwards.
    if (kept.graphic.lock() != graphic) kept = {graphic, std::make_shared<BitmapData>(1, 1, solid.pixel)};
    kept.lastUsedFrame = frame_;
    // Its edges are put on whole pixels, where every compositor agrees which pixels it covers; it is
    // sampled nearest.
    const Rect onDevice = toDevice.mapRect(solid.rect);
    // Edges are rounded, not the size, so rectangles that share an edge still meet. From 10.4 to
    // 15.7 becomes 10 to 16, a width of 6; from 10.1 to 10.4 becomes empty and is dropped.
    const double left = std::round(onDevice.x), top = std::round(onDevice.y);
    const double width = std::round(onDevice.right()) - left, height = std::round(onDevice.bottom()) - top;
    if (width <= 0 || height <= 0 || !Rect{left, top, width, height}.intersects(target_.viewport)) return;
    out.push_back({kept.image, {width, 0, 0, height, left, top}, alpha, false, solid.opaque});
}

void DisplayListBuilder::visitContent(const DisplayObject& object, const Matrix& toDevice, double alpha,
                                      DisplayList& out) {
    switch (object.kind()) {
    case DisplayKind::Bitmap: {
        const auto& bitmap = static_cast<const Bitmap&>(object);
        const auto& data = bitmap.bitmapData();
        if (data && data->width > 0 && data->height > 0) {
            // The bitmap's pixels are not examined, so the item does not claim to be opaque.
            DrawItem item{data, toDevice, alpha, bitmap.smoothing(), false};
            if (isPixelAligned(toDevice, data->width, data->height))
                item.toDevice = snappedToPixels(toDevice);
            out.push_back(std::move(item));
        }
        break;
    }
    case DisplayKind::TextField:
        addRaster(cache_.textRaster(static_cast<const TextField&>(object), toDevice), toDevice, alpha, out);
        break;
    default:
        if (GraphicPtr graphic = ownGraphic(object)) {
            if (const auto solid = solidOnDevice(*graphic, toDevice))
                addSolid(graphic, *solid, toDevice, alpha, out);
            else
                addRaster(cache_.graphicRaster(object, graphic, toDevice), toDevice, alpha, out);
        }
        break;
    }
    if (!object.isContainer()) return;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(object).children())
        visit(*child, toDevice, alpha, out);
}

void DisplayListBuilder::visitFiltered(const DisplayObject& object, const Matrix& toDevice, double alpha,
                                       DisplayList& out) {
    // Filtered descendants may insert into filtered_ while this entry is being filled; the
    // reference holds because unordered_map does not move its elements when it grows.
    auto& entry = filtered_[&object];
    // A new object at a dead one's address must not inherit its image.
    if (entry.owner.lock().get() != &object) {
        entry = Filtered{};
        entry.owner = object.shared();
    }
    entry.lastUsedFrame = frame_;
    const std::uint64_t signature = subtreeSignature(object);
    if (!reusable(entry, object, toDevice, signature)) {
        entry.image.reset();
        entry.signature = signature;
        entry.filters = object.filters();
        entry.toDevice = toDevice;
        entry.filterScaleX = target_.filterScaleX, entry.filterScaleY = target_.filterScaleY;

        const Rect onDevice = toDevice.mapRect(object.getBounds(object));
        const FilterReach reach = filterReach(object.filters(), target_.filterScaleX, target_.filterScaleY);
        // The margin is the filters' reach plus one pixel. A span of 10.3 to 20.6 with a reach of
        // 4 starts at 10 - 4 - 1 = 5 and ends at 21 + 4 + 1 = 26, so the image is 21 wide.
        const int x0 = static_cast<int>(std::floor(onDevice.x)) - reach.x - 1;
        const int y0 = static_cast<int>(std::floor(onDevice.y)) - reach.y - 1;
        const int width = static_cast<int>(std::ceil(onDevice.right())) + reach.x + 1 - x0;
        const int height = static_cast<int>(std::ceil(onDevice.bottom())) + reach.y + 1 - y0;
        // A shift by whole pixels, so parts keep their position within a pixel and their scale.
        const Matrix toImage = Matrix{1, 0, 0, 1, double(-x0), double(-y0)} * toDevice;
        if (onDevice.empty() || width > kMaxFilteredSide || height > kMaxFilteredSide) {
            // Nothing to filter, or too big to filter: drawn as it is.
            entry.image.reset();
            visitContent(object, toDevice, alpha, out);
            return;
        }
        DisplayList inner;
        // Culling below reads target_.viewport, which must be the image's own area while the
        // subtree is drawn into it. The filter scales stay as they were.
        const Target outer = target_;
        target_.viewport = {0, 0, double(width), double(height)};
        // Drawn at alpha 1 because the object's alpha is applied when the image is placed, so a
        // fade reuses the image.
        visitContent(object, toImage, 1, inner);
        target_ = outer;

        auto image = std::make_shared<BitmapData>(width, height);
        {
            // The surface shares the image's pixels, so drawing is flushed and both handles are
            // closed before the filters touch them directly.
            SurfaceHandle surface(surfaceOver(*image));
            CairoHandle cr(cairo_create(surface.get()));
            paintItems(cr.get(), inner);
            cairo_surface_flush(surface.get());
        }
        applyFilters(*image, object.filters(), target_.filterScaleX, target_.filterScaleY);
        entry.image = std::move(image);
        entry.imageToDevice = {1, 0, 0, 1, double(x0), double(y0)};
        ++filteredMade_;
    }
    // Moved since the image was made: shift it by whole pixels.
    Matrix place = entry.imageToDevice;
    // Measured from where the image was made, not from the last frame, so rounding does not add
    // up. Made at 100.3 and now at 103.1, it shifts by 3; a fresh image shifts by 0.
    place.tx += std::round(toDevice.tx - entry.toDevice.tx);
    place.ty += std::round(toDevice.ty - entry.toDevice.ty);
    const Rect onDevice = place.mapRect({0, 0, double(entry.image->width), double(entry.image->height)});
    if (onDevice.intersects(target_.viewport)) out.push_back({entry.image, place, alpha, true, false});
}

void DisplayListBuilder::endFrame() {
    // The test keeps the unsigned subtraction from wrapping. In early frames `oldest` is 0, which
    // ages nothing because frames count from 1.
    const std::uint64_t oldest = frame_ >= kFilteredKeepFrames ? frame_ - kFilteredKeepFrames : 0;
    std::erase_if(filtered_, [&](const auto& e) {
        return e.second.lastUsedFrame <= oldest || e.second.owner.expired();
    });
    std::erase_if(solids_, [&](const auto& e) {
        return e.second.lastUsedFrame <= oldest || e.second.graphic.expired();
    });
    ++frame_;
}

} // namespace runtime
