/*
 * Blurs and glows premultiplied ARGB images in place, working in floats between unpacking and
 * packing. Filter amounts are multiplied by the scales and turned into box radii, and the quality
 * gives the number of box passes. filterReach derives its margin from the same passesOf and
 * boxRadius as the effects, so the two must change together. applyFilters runs the list in order,
 * each filter on the result of the one before.
 */
#include "runtime/render/FilterEffects.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace runtime {
namespace {

constexpr int kMaxPasses = 15;

// Zero passes leave a blur without effect and a glow with its unblurred coverage.
int passesOf(int quality) {
    return std::clamp(quality, 0, kMaxPasses);
}

// Box blur of a plane of `channels` floats per pixel, along rows (step 1) or columns; what lies
// outside the image counts as 0.
void boxPass(std::vector<float>& plane, int width, int height, int channels, int radius, bool alongRows,
             std::vector<float>& line) {
    if (radius <= 0) return;
    const int length = alongRows ? width : height;
    const int lines = alongRows ? height : width;
    // The divisor stays the full box width at the borders, so colour fades out there.
    const float norm = 1.0f / float(2 * radius + 1);
    line.resize(std::size_t(length) * channels);
    for (int l = 0; l < lines; ++l) {
        const auto index = [&](int i) {
            return (alongRows ? std::size_t(l) * width + i : std::size_t(i) * width + l) * channels;
        };
        // The line is copied first because the results overwrite the plane while later sums still
        // need the old values.
        for (int i = 0; i < length; ++i)
            for (int ch = 0; ch < channels; ++ch)
                line[std::size_t(i) * channels + ch] = plane[index(i) + ch];
        for (int ch = 0; ch < channels; ++ch) {
            double sum = 0;
            for (int i = 0; i <= std::min(radius, length - 1); ++i)
                sum += line[std::size_t(i) * channels + ch];
            for (int i = 0; i < length; ++i) {
                plane[index(i) + ch] = float(sum) * norm;
                const int enter = i + radius + 1, leave = i - radius;
                if (enter < length) sum += line[std::size_t(enter) * channels + ch];
                if (leave >= 0) sum -= line[std::size_t(leave) * channels + ch];
            }
        }
    }
}

// The same box down the columns, all of them at once: a running sum per column and channel while
// the rows are walked in order (a column at a time strides through memory, several times slower:
// 19 ms of a change of screen for the still between the screens). The rows the box leaves are
// kept as they were in a ring of radius + 1 rows.
void columnPass(std::vector<float>& plane, int width, int height, int channels, int radius,
                std::vector<float>& ring) {
    if (radius <= 0) return;
    const std::size_t row = std::size_t(width) * channels;
    const float norm = 1.0f / float(2 * radius + 1);
    const auto rowOf = [&](int y) { return plane.begin() + std::ptrdiff_t(std::size_t(y) * row); };
    const auto kept = [&](int y) {
        // Just enough slots for the rows from y - radius to y. With radius 2, row 3 leaves from
        // slot 0 at y = 5, right before row 6 takes that slot.
        return ring.begin() + std::ptrdiff_t(std::size_t(y % (radius + 1)) * row);
    };
    ring.resize(std::size_t(radius + 1) * row);
    std::vector<double> sum(row, 0.0);
    for (int y = 0; y <= std::min(radius, height - 1); ++y) {
        const auto from = rowOf(y);
        for (std::size_t k = 0; k < row; ++k)
            sum[k] += from[std::ptrdiff_t(k)];
    }
    for (int y = 0; y < height; ++y) {
        const auto out = rowOf(y);
        // Saved before the blurred row replaces it. Entering rows lie further down and are still
        // unblurred in the plane.
        std::copy(out, out + std::ptrdiff_t(row), kept(y));
        for (std::size_t k = 0; k < row; ++k)
            out[std::ptrdiff_t(k)] = float(sum[k]) * norm;
        if (const int enter = y + radius + 1; enter < height) {
            const auto from = rowOf(enter);
            for (std::size_t k = 0; k < row; ++k)
                sum[k] += from[std::ptrdiff_t(k)];
        }
        if (const int leave = y - radius; leave >= 0) {
            const auto from = kept(leave);
            for (std::size_t k = 0; k < row; ++k)
                sum[k] -= from[std::ptrdiff_t(k)];
        }
    }
}

// Both passes share one scratch buffer; each resizes it and writes a slot before reading it.
void blurPlane(std::vector<float>& plane, int width, int height, int channels, int rx, int ry, int passes) {
    std::vector<float> line;
    for (int p = 0; p < passes; ++p) {
        boxPass(plane, width, height, channels, rx, true, line);
        columnPass(plane, width, height, channels, ry, line);
    }
}

float channel(std::uint32_t px, int shift) {
    return float((px >> shift) & 0xFF) / 255.0f;
}

std::uint32_t pack(float a, float r, float g, float b) {
    const auto q = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Premultiplied colour never exceeds its alpha.
    const std::uint32_t qa = q(a);
    // An alpha of 0.5 packs to 128, so a red of 0.6, which would be 153, is held to 128.
    const auto qc = [&](float v) { return std::min(q(v), qa); };
    return (qa << 24) | (qc(r) << 16) | (qc(g) << 8) | qc(b);
}

} // namespace

// Picks a radius whose box of 2r + 1 pixels comes near the amount: 4 gives 2, a box of 5. Amounts
// up to 1, and NaN, give no blur; anything above gives at least 1, and the cap of 1024 bounds the
// radius at 512.
int boxRadius(double amountPixels) {
    if (!(amountPixels > 1)) return 0;
    return std::max(1, static_cast<int>(std::lround((std::min(amountPixels, 1024.0) - 1) / 2)));
}

FilterReach filterReach(const FilterList& filters, double scaleX, double scaleY) {
    FilterReach reach;
    for (const auto& filter : filters) {
        std::visit(
            [&](const auto& f) {
                const int passes = passesOf(f.quality);
                // A pass spreads colour by one radius, and each filter starts from what the last
                // one spread, so the reaches add up: 2 passes of radius 3 need 6 pixels.
                reach.x += passes * boxRadius(f.blurX * scaleX);
                reach.y += passes * boxRadius(f.blurY * scaleY);
            },
            filter);
    }
    return reach;
}

// Averages premultiplied channels, so transparent pixels lend no colour of their own to their
// neighbours.
void applyBlur(BitmapData& image, const BlurFilter& blur, double scaleX, double scaleY) {
    const int rx = boxRadius(blur.blurX * scaleX), ry = boxRadius(blur.blurY * scaleY);
    const int passes = passesOf(blur.quality);
    if (image.pixels.empty() || passes == 0 || (rx == 0 && ry == 0)) return;
    std::vector<float> plane(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t px = image.pixels[i];
        plane[i * 4] = channel(px, 24), plane[i * 4 + 1] = channel(px, 16);
        plane[i * 4 + 2] = channel(px, 8), plane[i * 4 + 3] = channel(px, 0);
    }
    blurPlane(plane, image.width, image.height, 4, rx, ry, passes);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = pack(plane[i * 4], plane[i * 4 + 1], plane[i * 4 + 2], plane[i * 4 + 3]);
}

void applyGlow(BitmapData& image, const GlowFilter& glow, double scaleX, double scaleY) {
    if (image.pixels.empty()) return;
    const int rx = boxRadius(glow.blurX * scaleX), ry = boxRadius(glow.blurY * scaleY);
    std::vector<float> coverage(image.pixels.size());
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const float a = channel(image.pixels[i], 24);
        // An inner glow spreads inward from what the shape leaves uncovered, hence the complement.
        coverage[i] = glow.inner ? 1.0f - a : a;
    }
    if (glow.inner) {
        // Outside the image is outside the shape: a border of full coverage, so the inner glow
        // also rises from the image's edges.
        const int w = image.width, h = image.height, pw = w + 2 * rx + 2, ph = h + 2 * ry + 2;
        std::vector<float> padded(std::size_t(pw) * ph, 1.0f);
        for (int y = 0; y < h; ++y)
            std::copy_n(coverage.begin() + std::ptrdiff_t(y) * w, w,
                        padded.begin() + std::ptrdiff_t(y + ry + 1) * pw + rx + 1);
        blurPlane(padded, pw, ph, 1, rx, ry, passesOf(glow.quality));
        for (int y = 0; y < h; ++y)
            std::copy_n(padded.begin() + std::ptrdiff_t(y + ry + 1) * pw + rx + 1, w,
                        coverage.begin() + std::ptrdiff_t(y) * w);
    } else {
        blurPlane(coverage, image.width, image.height, 1, rx, ry, passesOf(glow.quality));
    }
    const float gr = float((glow.color >> 16) & 0xFF) / 255.0f, gg = float((glow.color >> 8) & 0xFF) / 255.0f,
                gb = float(glow.color & 0xFF) / 255.0f;
    const float strength = float(std::max(0.0, glow.strength)),
                alpha = float(std::clamp(glow.alpha, 0.0, 1.0));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t px = image.pixels[i];
        const float sa = channel(px, 24), sr = channel(px, 16), sg = channel(px, 8), sb = channel(px, 0);
        // Strength is capped before alpha applies: coverage 0.6 at strength 2 becomes 1, and alpha
        // 0.5 then makes it 0.5.
        const float ga = std::min(1.0f, coverage[i] * strength) * alpha;
        float a, r, g, b;
        if (glow.inner) {
            // The glow lies on the shape only (atop it); knocked out, the shape itself goes.
            const float on = ga * sa, keep = glow.knockout ? 0.0f : 1.0f - ga;
            a = glow.knockout ? on : sa;
            // The glow colour is straight and has to be multiplied by its coverage; the source
            // channels are premultiplied already. Alpha stays the shape's own unless knocked out.
            r = gr * on + sr * keep, g = gg * on + sg * keep, b = gb * on + sb * keep;
        } else {
            // The glow lies behind the shape.
            const float behind = ga * (1.0f - sa);
            const float own = glow.knockout ? 0.0f : 1.0f;
            a = sa * own + behind, r = sr * own + gr * behind, g = sg * own + gg * behind,
            b = sb * own + gb * behind;
        }
        image.pixels[i] = pack(a, r, g, b);
    }
}

void applyFilters(BitmapData& image, const FilterList& filters, double scaleX, double scaleY) {
    for (const auto& filter : filters) {
        if (const auto* glow = std::get_if<GlowFilter>(&filter)) applyGlow(image, *glow, scaleX, scaleY);
        if (const auto* blur = std::get_if<BlurFilter>(&filter)) applyBlur(image, *blur, scaleX, scaleY);
    }
}

} // namespace runtime
