#include "runtime/render/RasterCache.hpp"

#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/DrawnFrame.hpp"
#include "runtime/render/TextPainter.hpp"

#include "runtime/core/Log.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace runtime {
namespace {

// Scales are compared in fine steps of log2 so that rounding noise of the transforms does not
// count as a change.
constexpr double kKeySteps = 65536;

std::size_t pixelBytes(std::size_t width, std::size_t height) {
    return width * height * sizeof(std::uint32_t);
}

std::size_t bytesOf(const Raster& raster) {
    return pixelBytes(raster.image->width, raster.image->height);
}
constexpr double kReuseRatio = 1.25;
// How much finer than wanted a raster may be to serve a scale that changes (a letter that grows):
// drawn scaled down it looks the same in motion, and one raster at the largest scale serves the
// whole growth instead of one every few frames.
constexpr double kShrinkRatio = 2.5;

int scaleKey(double scale) {
    return static_cast<int>(std::lround(std::log2(scale) * kKeySteps));
}

// The nearest of eight scales per octave.
double coarseScale(double scale) {
    constexpr double stepsPerOctave = 8;
    return std::exp2(std::round(std::log2(scale) * stepsPerOctave) / stepsPerOctave);
}

// The largest stretch of the linear part (its largest singular value).
double largestStretch(const Matrix& m) {
    const double s = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
    const double det = m.determinant();
    return std::sqrt((s + std::sqrt(std::max(0.0, s * s - 4 * det * det))) / 2);
}

bool isAxisAligned(const Matrix& m) {
    return m.b == 0 && m.c == 0;
}

bool fullyOpaque(const BitmapData& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(),
                       [](std::uint32_t px) { return px >= 0xFF000000u; });
}

// `area` grown by `room` pixels on each side, within a width × height image.
PixelArea grown(const PixelArea& area, int room, int width, int height) {
    const int x0 = std::max(0, area.x - room), y0 = std::max(0, area.y - room);
    const int x1 = std::min(width, area.x + area.width + room),
              y1 = std::min(height, area.y + area.height + room);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::shared_ptr<BitmapData> cropped(const BitmapData& image, const PixelArea& area) {
    auto out = std::make_shared<BitmapData>(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        const auto from =
            image.pixels.begin() + std::ptrdiff_t(std::size_t(area.y + y) * image.width + area.x);
        std::copy(from, from + area.width, out->pixels.begin() + std::ptrdiff_t(std::size_t(y) * area.width));
    }
    return out;
}

// Threads a first frame's rasterising may use: a few, as the machine is shared with the game's
// other threads (sound, decoding) and a child's machine may have few cores.
int defaultThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Art whose SVG has text: drawn on the game's thread only (see rasteriseAhead).
bool hasText(const VectorGraphic& graphic) {
    return graphic.svg.find("<text") != std::string::npos;
}

} // namespace

RasterCache::RasterCache(std::size_t byteBudget, int keepFrames)
    : byteBudget_(byteBudget), keepFrames_(keepFrames), threads_(defaultThreads()) {}

RasterCache::Wanted RasterCache::scaleOf(const DisplayObject& owner, const Matrix& toDevice) const {
    Wanted wanted{};
    if (isAxisAligned(toDevice)) {
        wanted.scaleX = std::abs(toDevice.a), wanted.scaleY = std::abs(toDevice.d);
    } else {
        wanted.scaleX = wanted.scaleY = largestStretch(toDevice);
    }
    if (!(wanted.scaleX > 1e-6) || !(wanted.scaleY > 1e-6) || !std::isfinite(wanted.scaleX) ||
        !std::isfinite(wanted.scaleY))
        return {0, 0, 0, 0, false};
    if (draftDrawing_) {
        // A draft is drawn at a few scales per octave: the fonts and patterns its art's text makes
        // inside the libraries (kept there for good) are then a small set, not a new one for every
        // scale an animated object happens to have. The slight stretch does not show once blurred.
        wanted.scaleX = coarseScale(wanted.scaleX), wanted.scaleY = coarseScale(wanted.scaleY);
        wanted.keyX = scaleKey(wanted.scaleX), wanted.keyY = scaleKey(wanted.scaleY);
        wanted.steady = true; // the screen's own steadiness is not touched
        return wanted;
    }
    wanted.keyX = scaleKey(wanted.scaleX), wanted.keyY = scaleKey(wanted.scaleY);
    const auto memo = memos_.find(&owner);
    const bool known =
        memo != memos_.end() && !memo->second.owner.expired() && memo->second.owner.lock().get() == &owner;
    wanted.steady = exactDrawing_ || (known && memo->second.scaleKeyX == wanted.keyX &&
                                      memo->second.scaleKeyY == wanted.keyY &&
                                      frame_ - memo->second.keyChangedFrame >= kSteadyFrames);
    return wanted;
}

RasterCache::Wanted RasterCache::wantedScale(const DisplayObject& owner, const Matrix& toDevice) {
    const Wanted wanted = scaleOf(owner, toDevice);
    if (wanted.scaleX == 0 || draftDrawing_) return wanted;
    auto& memo = memos_[&owner];
    if (memo.owner.expired() || memo.owner.lock().get() != &owner) {
        memo = Memo{};
        memo.owner = owner.shared();
    }
    if (memo.scaleKeyX != wanted.keyX || memo.scaleKeyY != wanted.keyY) memo.keyChangedFrame = frame_;
    memo.scaleKeyX = wanted.keyX, memo.scaleKeyY = wanted.keyY;
    memo.lastSeenFrame = frame_;
    return wanted;
}

Raster* RasterCache::findRaster(Source& source, const Wanted& wanted) {
    Raster* best = nullptr;
    double bestMiss = 0;
    for (auto& raster : source.rasters) {
        if (raster.scaleKeyX == wanted.keyX && raster.scaleKeyY == wanted.keyY) {
            best = &raster;
            break;
        }
        if (wanted.steady) continue;
        const double missX = std::abs(raster.scaleKeyX - wanted.keyX) / kKeySteps;
        const double missY = std::abs(raster.scaleKeyY - wanted.keyY) / kKeySteps;
        const double miss = std::max(missX, missY);
        if (miss <= std::log2(kReuseRatio) && (!best || miss < bestMiss)) best = &raster, bestMiss = miss;
    }
    if (!best && !wanted.steady) best = finerRaster(source, wanted, kShrinkRatio);
    // A draft is blurred once drawn: the screen's own raster, finer than it needs, serves it
    // scaled down, instead of every picture of the screen being rasterised again for it.
    if (!best && draftDrawing_) best = finerRaster(source, wanted, 0);
    if (best) best->lastUsedFrame = frame_;
    return best;
}

Raster* RasterCache::finerRaster(Source& source, const Wanted& wanted, double maxRatio) {
    const int reach = maxRatio > 0 ? int(std::lround(std::log2(maxRatio) * kKeySteps)) : INT_MAX;
    Raster* best = nullptr;
    for (auto& raster : source.rasters)
        if (raster.scaleKeyX >= wanted.keyX && raster.scaleKeyY >= wanted.keyY &&
            raster.scaleKeyX - wanted.keyX <= reach && raster.scaleKeyY - wanted.keyY <= reach &&
            (!best || raster.scaleKeyX < best->scaleKeyX))
            best = &raster;
    return best;
}

std::optional<RasterCache::Plan> RasterCache::planFor(const Wanted& wanted, const Rect& bounds) {
    double qx = wanted.scaleX, qy = wanted.scaleY;
    const double side = std::max(bounds.width * qx, bounds.height * qy) + 2;
    if (side > kMaxSide) {
        const double shrink = (kMaxSide - 2) / side;
        qx *= shrink, qy *= shrink;
    }
    // One pixel of room for antialiasing past an edge that falls inside a pixel; none where the
    // edge lies on a pixel boundary, so that art filling whole pixels stays opaque to its border.
    const auto low = [](double v) {
        const double r = std::round(v);
        return static_cast<int>(std::abs(v - r) < 1e-6 ? r : std::floor(v) - 1);
    };
    const auto high = [](double v) {
        const double r = std::round(v);
        return static_cast<int>(std::abs(v - r) < 1e-6 ? r : std::ceil(v) + 1);
    };
    const int ox = low(bounds.x * qx), oy = low(bounds.y * qy);
    const int width = high(bounds.right() * qx) - ox;
    const int height = high(bounds.bottom() * qy) - oy;
    if (width <= 0 || height <= 0) return std::nullopt;
    return Plan{qx, qy, ox, oy, width, height};
}

template <class Paint> RasterCache::Painted RasterCache::paintRaster(const Plan& plan, Paint&& paint) {
    auto image = std::make_shared<BitmapData>(plan.width, plan.height);
    paintRows(*image, plan, 0, plan.height, paint);
    return trimmed(std::move(image));
}

template <class Paint>
void RasterCache::paintRows(BitmapData& image, const Plan& plan, int firstRow, int rows, Paint&& paint) {
    // A surface of the rows only, so that what the SVG library sets aside for a group or a filter
    // is the size of the band, not of the whole picture.
    SurfaceHandle surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data() + std::size_t(firstRow) * image.width),
        CAIRO_FORMAT_ARGB32, image.width, rows, image.width * 4));
    CairoHandle cr(cairo_create(surface.get()));
    // The whole canvas's transform moved up by whole rows: the geometry lands on the same pixels.
    const cairo_matrix_t toRows{plan.qx, 0, 0, plan.qy, -double(plan.ox), -double(plan.oy + firstRow)};
    cairo_set_matrix(cr.get(), &toRows);
    paint(cr.get());
    cairo_surface_flush(surface.get());
}

RasterCache::Painted RasterCache::trimmed(std::shared_ptr<BitmapData> image) {
    // Art is often drawn on a canvas shared by its parts (an arm in the whole figure's box): keep
    // only the pixels with colour, which saves memory and every later copy of the margin.
    // A pixel of transparent room stays around it, so that turned or scaled drawing still fades
    // the edge out instead of cutting it at the raster's border.
    // Art with no colour at all keeps a 1 × 1 raster: an entry that draws nothing, so that it is not
    // rasterised again every frame.
    const PixelArea coloured = colouredArea(*image);
    const PixelArea content =
        coloured.empty() ? PixelArea{0, 0, 1, 1} : grown(coloured, 1, image->width, image->height);
    if (content.pixels() * 4 < std::int64_t(image->width) * image->height * 3)
        return {cropped(*image, content), content.x, content.y};
    return {std::move(image), 0, 0};
}

Raster& RasterCache::keep(Source& source, const Wanted& wanted, const Plan& plan, Painted painted) {
    Raster raster;
    raster.opaque = fullyOpaque(*painted.image);
    raster.toLocal = {
        1 / plan.qx, 0, 0, 1 / plan.qy, (plan.ox + painted.cx) / plan.qx, (plan.oy + painted.cy) / plan.qy};
    stats_.bytes += pixelBytes(painted.image->width, painted.image->height);
    raster.image = std::move(painted.image);
    raster.scaleKeyX = wanted.keyX, raster.scaleKeyY = wanted.keyY;
    raster.lastUsedFrame = frame_;
    raster.madeFrame = frame_;
    ++stats_.rasters;
    ++stats_.made;
    // A picture the screen shows at one scale keeps one raster: a new one (a zoom's end, the window
    // resized) replaces those it no longer draws at once, rather than their aging out over seconds.
    if (!drawingAside_) dropUnused(source);
    source.rasters.push_back(std::move(raster));
    return source.rasters.back();
}

template <class Paint>
const Raster* RasterCache::rasterFor(Source& source, const Wanted& wanted, const Rect& bounds,
                                     Paint&& paint) {
    if (Raster* found = findRaster(source, wanted)) {
        if (!draftDrawing_ && (found->scaleKeyX != wanted.keyX || found->scaleKeyY != wanted.keyY))
            approximated_ = true;
        return found;
    }
    const std::optional<Plan> plan = planFor(wanted, bounds);
    if (!plan) return nullptr;
    dropLargeUnused(pixelBytes(plan->width, plan->height));
    return &keep(source, wanted, *plan, paintRaster(*plan, paint));
}

RasterCache::Source& RasterCache::graphicSource(const GraphicPtr& graphic) {
    auto& source = graphics_[graphic.get()];
    if (source.graphic.lock() != graphic) {
        // A new graphic at an address a dead one had.
        for (const auto& r : source.rasters)
            drop(r);
        source = Source{};
        source.graphic = graphic;
    }
    return source;
}

const Raster* RasterCache::graphicRaster(const DisplayObject& owner, const GraphicPtr& graphic,
                                         const Matrix& toDevice) {
    if (!graphic || graphic->bounds.empty()) return nullptr;
    const Wanted wanted = wantedScale(owner, toDevice);
    if (wanted.scaleX == 0) return nullptr;
    return rasterFor(graphicSource(graphic), wanted, graphic->bounds,
                     [&](cairo_t* cr) { paintGraphic(cr, graphic, documents_); });
}

void RasterCache::rasteriseAhead(const std::vector<GraphicLeaf>& leaves) {
    struct Job {
        GraphicPtr graphic;
        Source* source;
        Wanted wanted;
        Plan plan;
        const SvgDocument* known; // the document already read, else null
        std::shared_ptr<BitmapData> canvas;
        Painted painted;
    };
    // Rows of a job's canvas (all of them, or one band) painted by one thread.
    struct Band {
        std::size_t job;
        int firstRow, rows;
        std::string problem;
    };
    std::vector<Job> jobs;
    std::unordered_set<const VectorGraphic*> taken;
    std::size_t largest = 0, total = 0;
    for (const auto& leaf : leaves) {
        if (!leaf.graphic || leaf.graphic->bounds.empty()) continue;
        const Wanted wanted = scaleOf(*leaf.owner, leaf.toDevice);
        if (wanted.scaleX == 0) continue;
        Source& source = graphicSource(leaf.graphic);
        // A graphic shown twice at two scales gets its second raster where it is drawn.
        if (findRaster(source, wanted) || !taken.insert(leaf.graphic.get()).second) continue;
        const std::optional<Plan> plan = planFor(wanted, leaf.graphic->bounds);
        if (!plan) continue;
        largest = std::max(largest, pixelBytes(plan->width, plan->height));
        total += pixelBytes(plan->width, plan->height);
        jobs.push_back({leaf.graphic, &source, wanted, *plan, documents_.find(leaf.graphic), {}, {}});
    }
    // The screens before a new one go before its pictures are painted: the first frame is when
    // most of them are made. (Texts are found later in the frame; theirs go at its end.)
    if (screenChanged_ && !drawingAside_)
        for (auto& [key, source] : graphics_)
            dropUnused(source);
    // A few small pictures (a mouth's next shape, a button's glow) cost less than starting threads
    // and giving memory back: they are made where they are drawn.
    if (jobs.size() < 2 || threads_ < 2 || total < kAheadBytes) return;
    dropLargeUnused(largest);

    // Each thread's share of the art without text, by area; a larger picture is cut in as many
    // bands as it has shares, painted into its one canvas.
    const auto area = [](const Plan& plan) { return std::int64_t(plan.width) * plan.height; };
    std::int64_t sharedArea = 0;
    for (const auto& job : jobs)
        if (!hasText(*job.graphic)) sharedArea += area(job.plan);
    const std::int64_t share = std::max<std::int64_t>(1, sharedArea / threads_);
    std::vector<Band> shared, ownThread;
    std::vector<std::atomic<int>> bandsLeft(jobs.size());
    std::vector<std::once_flag> canvasMade(jobs.size());
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const Job& job = jobs[j];
        const int height = job.plan.height;
        if (hasText(*job.graphic)) {
            bandsLeft[j] = 1;
            ownThread.push_back({j, 0, height, {}});
            continue;
        }
        const int most = std::max(1, std::min(threads_, height / kMinBandRows));
        const int bands = int(std::clamp<std::int64_t>((area(job.plan) + share - 1) / share, 1, most));
        bandsLeft[j] = bands;
        for (int i = 0; i < bands; ++i) {
            const int first = int(std::int64_t(height) * i / bands);
            const int end = int(std::int64_t(height) * (i + 1) / bands);
            shared.push_back({j, first, end - first, {}});
        }
    }

    const auto run = [&](Band& band) {
        Job& job = jobs[band.job];
        // Made by the first band to start, on its thread (clearing a window-sized canvas takes a while).
        std::call_once(canvasMade[band.job],
                       [&] { job.canvas = std::make_shared<BitmapData>(job.plan.width, job.plan.height); });
        // The document read here goes with its band: a screen's art is rasterised once and seldom
        // again, and all of its documents at once took 1.5-2 MB.
        SvgDocument read;
        const SvgDocument* document = band.firstRow == 0 ? job.known : nullptr;
        if (!document && !job.graphic->svg.empty()) {
            read = parseSvgDocument(*job.graphic, band.problem);
            document = &read;
        }
        paintRows(*job.canvas, job.plan, band.firstRow, band.rows,
                  [&](cairo_t* cr) { paintGraphic(cr, job.graphic, document); });
        // The last band done crops the canvas, on its own thread.
        if (--bandsLeft[band.job] == 0) job.painted = trimmed(std::move(job.canvas));
    };
    // The largest first, so that no thread is left with a big one at the end.
    std::stable_sort(shared.begin(), shared.end(), [&](const Band& a, const Band& b) {
        return std::int64_t(jobs[a.job].plan.width) * a.rows > std::int64_t(jobs[b.job].plan.width) * b.rows;
    });
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (std::size_t i; (i = next++) < shared.size();)
                run(shared[i]);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
            next = shared.size();
        }
    };
    {
        std::vector<std::jthread> helpers;
        const std::size_t wanted = std::min(shared.size(), std::size_t(threads_ - 1));
        try {
            while (helpers.size() < wanted)
                helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // No thread to be had: the rest is drawn here.
        }
        for (Band& band : ownThread)
            run(band);
        work();
    } // joined
    if (failure) std::rethrow_exception(failure);

    std::unordered_set<std::size_t> told;
    for (const auto* bands : {&ownThread, &shared})
        for (const Band& band : *bands)
            if (!band.problem.empty() && told.insert(band.job).second)
                debugLog("SvgDocuments : unreadable SVG art (" + band.problem + ").");
    for (auto& job : jobs)
        keep(*job.source, job.wanted, job.plan, std::move(job.painted));
    // What the threads freed (the documents, the uncropped canvases) goes back to the system
    // rather than staying in the heap.
    jobs.clear();
    releaseFreedMemory();
}

const Raster* RasterCache::textRaster(const TextField& field, const Matrix& toDevice) {
    if (field.text().empty() || field.boxWidth() <= 0 || field.boxHeight() <= 0) return nullptr;
    const Wanted wanted = wantedScale(field, toDevice);
    if (wanted.scaleX == 0) return nullptr;
    const TextLook look = TextLook::of(field);
    auto& source = texts_[look.key()];
    return rasterFor(source, wanted, Rect{0, 0, look.width, look.height},
                     [&](cairo_t* cr) { paintText(cr, look); });
}

void RasterCache::dropMadeOnlyFor(std::uint64_t frame) {
    const auto oneOff = [&](const Raster& r) {
        if (r.madeFrame != frame || r.lastUsedFrame != frame) return false;
        drop(r);
        return true;
    };
    const auto dropFrom = [&](auto& sources) {
        for (auto it = sources.begin(); it != sources.end();) {
            std::erase_if(it->second.rasters, oneOff);
            it = it->second.rasters.empty() ? sources.erase(it) : std::next(it);
        }
    };
    dropFrom(graphics_);
    dropFrom(texts_);
}

void RasterCache::dropUnused(Source& source, std::size_t minBytes) {
    std::erase_if(source.rasters, [&](const Raster& r) {
        if (r.lastUsedFrame >= frame_ || bytesOf(r) < minBytes) return false;
        drop(r);
        return true;
    });
}

void RasterCache::drop(const Raster& raster) {
    stats_.bytes -= bytesOf(raster);
    --stats_.rasters;
}

void RasterCache::dropLargeUnused(std::size_t comingBytes) {
    if (comingBytes < kLargeBytes) return;
    for (auto& [key, source] : graphics_)
        dropUnused(source, kLargeBytes);
    for (auto& [key, source] : texts_)
        dropUnused(source, kLargeBytes);
}

void RasterCache::endFrame() {
    const bool newScreen = screenChanged_ && !drawingAside_;
    if (newScreen) screenChanged_ = false;
    // After a new screen's first frame, what that frame did not draw goes at once.
    const std::uint64_t keep = newScreen ? 1 : std::uint64_t(keepFrames_);
    const std::uint64_t oldest = frame_ >= keep ? frame_ - keep : 0;
    const auto age = [&](Source& source) {
        std::erase_if(source.rasters, [&](const Raster& r) {
            if (r.lastUsedFrame > oldest) return false;
            drop(r);
            return true;
        });
    };
    for (auto it = graphics_.begin(); it != graphics_.end();) {
        if (it->second.graphic.expired()) {
            for (const auto& r : it->second.rasters)
                drop(r);
            it->second.rasters.clear();
        }
        age(it->second);
        it = it->second.rasters.empty() ? graphics_.erase(it) : std::next(it);
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        age(it->second);
        it = it->second.rasters.empty() ? texts_.erase(it) : std::next(it);
    }
    // Over budget: the least recently used rasters go first, never those of this frame.
    while (stats_.bytes > byteBudget_) {
        Raster* victim = nullptr;
        std::vector<Raster>* owner = nullptr;
        const auto consider = [&](Source& source) {
            for (auto& r : source.rasters)
                if (r.lastUsedFrame < frame_ && (!victim || r.lastUsedFrame < victim->lastUsedFrame))
                    victim = &r, owner = &source.rasters;
        };
        for (auto& [key, source] : graphics_)
            consider(source);
        for (auto& [key, source] : texts_)
            consider(source);
        if (!victim) break;
        drop(*victim);
        owner->erase(owner->begin() + (victim - owner->data()));
    }
    std::erase_if(memos_, [&](const auto& entry) { return entry.second.lastSeenFrame <= oldest; });
    documents_.prune(keepFrames_);
    approximated_ = false;
    ++frame_;
}

void RasterCache::clear() {
    graphics_.clear();
    texts_.clear();
    memos_.clear();
    stats_.rasters = 0;
    stats_.bytes = 0;
}

} // namespace runtime
