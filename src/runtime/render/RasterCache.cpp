#include "runtime/render/RasterCache.hpp"

#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/DrawnFrame.hpp"
#include "runtime/render/TextPainter.hpp"

#include <algorithm>
#include <cmath>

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

} // namespace

RasterCache::RasterCache(std::size_t byteBudget, int keepFrames)
    : byteBudget_(byteBudget), keepFrames_(keepFrames) {}

RasterCache::Wanted RasterCache::wantedScale(const DisplayObject& owner, const Matrix& toDevice) {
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

    auto& memo = memos_[&owner];
    if (memo.owner.expired() || memo.owner.lock().get() != &owner) {
        memo = Memo{};
        memo.owner = owner.shared();
    }
    wanted.steady = memo.scaleKeyX == wanted.keyX && memo.scaleKeyY == wanted.keyY;
    memo.scaleKeyX = wanted.keyX, memo.scaleKeyY = wanted.keyY;
    memo.lastSeenFrame = frame_;
    return wanted;
}

template <class Paint>
const Raster* RasterCache::rasterFor(Source& source, const Wanted& wanted, const Rect& bounds,
                                     Paint&& paint) {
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
    if (best) {
        if (best->scaleKeyX != wanted.keyX || best->scaleKeyY != wanted.keyY) approximated_ = true;
        best->lastUsedFrame = frame_;
        return best;
    }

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
    if (width <= 0 || height <= 0) return nullptr;

    dropLargeUnused(pixelBytes(width, height));
    auto image = std::make_shared<BitmapData>(width, height);
    {
        SurfaceHandle surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image->pixels.data()),
                                                CAIRO_FORMAT_ARGB32, width, height, width * 4));
        CairoHandle cr(cairo_create(surface.get()));
        cairo_translate(cr.get(), -ox, -oy);
        cairo_scale(cr.get(), qx, qy);
        paint(cr.get());
        cairo_surface_flush(surface.get());
    }
    // Art is often drawn on a canvas shared by its parts (an arm in the whole figure's box): keep
    // only the pixels with colour, which saves memory and every later copy of the margin.
    // A pixel of transparent room stays around it, so that turned or scaled drawing still fades
    // the edge out instead of cutting it at the raster's border.
    // Art with no colour at all keeps a 1 × 1 raster: an entry that draws nothing, so that it is not
    // rasterised again every frame.
    const PixelArea coloured = colouredArea(*image);
    const PixelArea content = coloured.empty() ? PixelArea{0, 0, 1, 1} : grown(coloured, 1, width, height);
    int cx = 0, cy = 0;
    if (content.pixels() * 4 < std::int64_t(width) * height * 3) {
        image = cropped(*image, content);
        cx = content.x, cy = content.y;
    }
    Raster raster;
    raster.opaque = fullyOpaque(*image);
    raster.toLocal = {1 / qx, 0, 0, 1 / qy, (ox + cx) / qx, (oy + cy) / qy};
    stats_.bytes += pixelBytes(image->width, image->height);
    raster.image = std::move(image);
    raster.scaleKeyX = wanted.keyX, raster.scaleKeyY = wanted.keyY;
    raster.lastUsedFrame = frame_;
    raster.madeFrame = frame_;
    ++stats_.rasters;
    ++stats_.made;
    source.rasters.push_back(std::move(raster));
    return &source.rasters.back();
}

const Raster* RasterCache::graphicRaster(const DisplayObject& owner, const GraphicPtr& graphic,
                                         const Matrix& toDevice) {
    if (!graphic || graphic->bounds.empty()) return nullptr;
    const Wanted wanted = wantedScale(owner, toDevice);
    if (wanted.scaleX == 0) return nullptr;
    auto& source = graphics_[graphic.get()];
    if (source.graphic.lock() != graphic) {
        // A new graphic at an address a dead one had.
        for (const auto& r : source.rasters)
            drop(r);
        source = Source{};
        source.graphic = graphic;
    }
    return rasterFor(source, wanted, graphic->bounds,
                     [&](cairo_t* cr) { paintGraphic(cr, graphic, documents_); });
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

void RasterCache::drop(const Raster& raster) {
    stats_.bytes -= bytesOf(raster);
    --stats_.rasters;
}

void RasterCache::dropLargeUnused(std::size_t comingBytes) {
    if (comingBytes < kLargeBytes) return;
    const auto unusedLarge = [&](const Raster& r) {
        if (r.lastUsedFrame >= frame_ || bytesOf(r) < kLargeBytes) return false;
        drop(r);
        return true;
    };
    for (auto& [key, source] : graphics_)
        std::erase_if(source.rasters, unusedLarge);
    for (auto& [key, source] : texts_)
        std::erase_if(source.rasters, unusedLarge);
}

void RasterCache::endFrame() {
    const std::uint64_t oldest = frame_ >= std::uint64_t(keepFrames_) ? frame_ - keepFrames_ : 0;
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
    documents_.prune();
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
