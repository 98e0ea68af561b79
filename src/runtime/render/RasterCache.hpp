#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/Graphic.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/render/VectorPainter.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace runtime {

// The pixels of one vector leaf (a graphic or a text) at one device scale.
struct Raster {
    BitmapDataPtr image;
    Matrix toLocal; // image pixel coordinates → the leaf's local coordinates
    bool opaque = false;
    int scaleKeyX = 0, scaleKeyY = 0;
    std::uint64_t lastUsedFrame = 0;
    std::uint64_t madeFrame = 0;
};

// Rasters of vector leaves, made once per (graphic identity or text look, device scale) and kept
// while they are used. A leaf is rasterised at the scale its transform has on the device: the
// exact x and y scales when it is not turned, else its largest stretch (the composer turns and
// shrinks the raster slightly). While a leaf's scale changes from frame to frame (a zoom tween),
// a raster within 25 % of the wanted scale is reused instead of making one per frame, or else one
// up to 2.5 times finer (drawn scaled down); once the scale has held still for a few drawn frames,
// or when the window asks for exact pictures, an exact raster is made. (A pulse animated on twos
// holds each scale one frame: it is drawn from nearby rasters while it pulses.)
//
// Rasters not used for `keepFrames` frames are dropped at endFrame(), and the least recently
// used ones beyond the byte budget. A large raster (a scene as big as the window, a card's picture)
// that this frame has not drawn is dropped at once when another large one is made: when one scene
// or page follows another, the old one would otherwise stay beside the new one for `keepFrames`
// frames. (A large raster that this frame draws after the new one is then made again once.) After
// a new screen's first frame, every raster that frame did not draw goes (screenChanged).
class RasterCache {
public:
    struct Stats {
        std::size_t rasters = 0;
        std::size_t bytes = 0;
        std::uint64_t made = 0; // rasters made so far
    };

    explicit RasterCache(std::size_t byteBudget = 64u << 20, int keepFrames = 50);

    // The raster for `owner`'s art drawn with `toDevice` (local → device); nullptr when there is
    // nothing to draw (no art, empty bounds, a degenerate transform).
    const Raster* graphicRaster(const DisplayObject& owner, const GraphicPtr& graphic,
                                const Matrix& toDevice);
    const Raster* textRaster(const TextField& field, const Matrix& toDevice);

    // A graphic a frame about to be drawn shows, with its owner's transform to the device.
    struct GraphicLeaf {
        const DisplayObject* owner;
        GraphicPtr graphic;
        Matrix toDevice;
    };
    // Makes, on up to `threads()` threads at once, the rasters of `leaves` that graphicRaster would
    // make one after another in this frame, which then finds them: a new screen's first frame has all
    // its pictures to rasterise. A picture larger than its share of the work (a scene as big as the
    // window) is painted in horizontal bands of its one canvas, each band by a thread with a parsed
    // document of its own (a document is not shared), so that no thread is left with most of the
    // frame; the bands give the same pixels as the whole. Art with text stays on the calling thread,
    // whole, as the font libraries' glyph caches are not safe to fill from several threads. A frame
    // with little to paint (under kAheadBytes of canvases) is left to graphicRaster.
    void rasteriseAhead(const std::vector<GraphicLeaf>& leaves);
    void setThreads(int threads) { threads_ = std::max(1, threads); }
    int threads() const { return threads_; }

    // Ends a frame: ages and evicts entries.
    void endFrame();
    // Drops the rasters made in `frame` and used in no other: those of a one-off drawing (a snapshot
    // at a scale the screen does not show), which would otherwise be kept until they age out.
    void dropMadeOnlyFor(std::uint64_t frame);
    // While set, a finer raster the screen already has is used, else rasters are made at a few
    // scales per octave (see scaleOf), and the screen's own record of its leaves' scales is left
    // alone: for a drawing that is blurred, such as the still between two screens.
    void setDraftDrawing(bool draft) { draftDrawing_ = draft; }
    // While set, every leaf gets its exact raster, though its scale changed lately: for the frame
    // drawn once animations have paused a while.
    void setExactDrawing(bool exact) { exactDrawing_ = exact; }
    // While set, pictures are drawn aside from the screen (a snapshot): the rasters made for them
    // replace none of the screen's own.
    void setDrawingAside(bool aside) { drawingAside_ = aside; }
    // A new screen's pictures are on the stage: the rasters the next frame drawn does not use
    // belonged to the screens before it, and go as soon as that frame has found its own, rather
    // than aging out beside the new screen's pictures over its first seconds.
    void screenChanged() { screenChanged_ = true; }
    // Drawn frames a leaf's scale holds still before its exact raster is made.
    static constexpr std::uint64_t kSteadyFrames = 3;
    void clear();
    const Stats& stats() const { return stats_; }
    std::uint64_t frame() const { return frame_; }
    // Whether this frame drew a leaf from a raster of a nearby scale (it wants an exact one soon).
    bool approximatedThisFrame() const { return approximated_; }
    SvgDocuments& svgDocuments() { return documents_; }

    // Longest side of a raster in pixels; larger art is rasterised at a lower scale.
    static constexpr int kMaxSide = 4096;

private:
    struct Source {
        std::weak_ptr<const VectorGraphic> graphic; // graphics only
        std::vector<Raster> rasters;
    };
    struct Memo {
        std::weak_ptr<const DisplayObject> owner;
        int scaleKeyX = std::numeric_limits<int>::min(), scaleKeyY = std::numeric_limits<int>::min();
        std::uint64_t lastSeenFrame = 0;
        std::uint64_t keyChangedFrame = 0;
    };
    struct Wanted {
        double scaleX, scaleY;
        int keyX, keyY;
        bool steady;
    };

    // Where a raster goes: its scale and its pixel box.
    struct Plan {
        double qx, qy;
        int ox, oy, width, height;
    };
    // A raster's pixels as painted, cropped to their colour at (cx, cy) of the planned box.
    struct Painted {
        std::shared_ptr<BitmapData> image;
        int cx = 0, cy = 0;
    };

    // The scale `owner` wants, its steadiness read from the record of earlier frames.
    Wanted scaleOf(const DisplayObject& owner, const Matrix& toDevice) const;
    // The same, recording this frame's scale.
    Wanted wantedScale(const DisplayObject& owner, const Matrix& toDevice);
    Source& graphicSource(const GraphicPtr& graphic);
    // A raster of `source` that serves `wanted` (marked used in this frame), nullptr when one must be made.
    Raster* findRaster(Source& source, const Wanted& wanted);
    // The least fine raster of `source` at least as fine as `wanted`, at most `maxRatio` finer (0: any).
    static Raster* finerRaster(Source& source, const Wanted& wanted, double maxRatio);
    static std::optional<Plan> planFor(const Wanted& wanted, const Rect& bounds);
    template <class Paint> static Painted paintRaster(const Plan& plan, Paint&& paint);
    // Paints rows [firstRow, firstRow + rows) of the planned canvas `image` (the whole box): the
    // same pixels as when all rows are painted at once.
    template <class Paint>
    static void paintRows(BitmapData& image, const Plan& plan, int firstRow, int rows, Paint&& paint);
    // The painted canvas kept as a raster: cropped to its pixels with colour.
    static Painted trimmed(std::shared_ptr<BitmapData> image);
    Raster& keep(Source& source, const Wanted& wanted, const Plan& plan, Painted painted);
    template <class Paint>
    const Raster* rasterFor(Source& source, const Wanted& wanted, const Rect& bounds, Paint&& paint);
    void drop(const Raster& raster);
    // Drops the rasters of `source` this frame has not drawn, of `minBytes` or more; the source
    // stays, maybe empty (a frame's jobs point at it), for endFrame to let go of.
    void dropUnused(Source& source, std::size_t minBytes = 0);
    // Before a raster of `comingBytes` is made: drops the large rasters this frame has not drawn.
    void dropLargeUnused(std::size_t comingBytes);
    static constexpr std::size_t kLargeBytes = 512u << 10;
    // Canvases a frame must paint, at least, for rasteriseAhead to use threads (a screen's start).
    static constexpr std::size_t kAheadBytes = 4u << 20;
    // Rows a band has at least: each band reads its picture's document again.
    static constexpr int kMinBandRows = 96;

    std::unordered_map<const VectorGraphic*, Source> graphics_;
    std::unordered_map<std::string, Source> texts_;
    std::unordered_map<const DisplayObject*, Memo> memos_;
    SvgDocuments documents_;
    std::size_t byteBudget_;
    int keepFrames_;
    std::uint64_t frame_ = 1;
    bool approximated_ = false;
    bool draftDrawing_ = false;
    bool exactDrawing_ = false;
    bool drawingAside_ = false;
    bool screenChanged_ = false;
    int threads_;
    Stats stats_;
};

} // namespace runtime
