#include "runtime/render/DrawnFrame.hpp"

#include <algorithm>
#include <cmath>

namespace runtime {

PixelArea deviceArea(const Matrix& m, int width, int height) {
    const Point corners[4] = {m.apply({0, 0}), m.apply({double(width), 0}), m.apply({0, double(height)}),
                              m.apply({double(width), double(height)})};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    const int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
    return {left, top, int(std::ceil(x1)) + 1 - left, int(std::ceil(y1)) + 1 - top};
}

PixelArea bounds(const PixelArea& a, const PixelArea& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const PixelArea& a, const PixelArea& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelArea colouredArea(const BitmapData& image) {
    int x0 = image.width, y0 = image.height, x1 = 0, y1 = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels.data() + std::size_t(y) * image.width;
        int first = 0;
        while (first < image.width && (row[first] >> 24) == 0)
            ++first;
        if (first == image.width) continue;
        int last = image.width;
        while ((row[last - 1] >> 24) == 0)
            --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last), y0 = std::min(y0, y), y1 = y + 1;
    }
    if (x1 <= x0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelArea DrawnFrame::coloured(const DrawItem& item) const {
    const BitmapData& image = *item.image;
    auto& content = content_[&image];
    if (content.image.lock() != item.image) content = {item.image, colouredArea(image)};
    const PixelArea& c = content.area;
    if (c.empty()) return {};
    return deviceArea(item.toDevice * Matrix{1, 0, 0, 1, double(c.x), double(c.y)}, c.width, c.height);
}

void DrawnFrame::remember(const DisplayList& items) {
    items_.clear();
    for (const auto& item : items)
        items_.push_back({item.image, item.toDevice, item.alpha, item.smooth, item.opaque, coloured(item)});
    std::erase_if(content_, [](const auto& entry) { return entry.second.image.expired(); });
}

bool DrawnFrame::same(const DrawItem& now, const Item& before) {
    return now.alpha == before.alpha && now.smooth == before.smooth && now.opaque == before.opaque &&
           now.toDevice == before.toDevice && before.image.lock() == now.image;
}

bool DrawnFrame::shows(const DisplayList& items) const {
    return std::equal(items.begin(), items.end(), items_.begin(), items_.end(), same);
}

std::vector<PixelArea> DrawnFrame::changedAreas(const DisplayList& items, int width, int height,
                                                std::size_t most) const {
    std::vector<PixelArea> areas;
    const auto add = [&](const PixelArea& r) {
        const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
        const int x1 = std::min(width, r.x + r.width), y1 = std::min(height, r.y + r.height);
        if (x1 > x0 && y1 > y0) areas.push_back({x0, y0, x1 - x0, y1 - y0});
    };
    // The two lists side by side. A picture that comes or goes (a letter rising out of a sleeper)
    // shifts the pictures above it in the list: they are met again a few places on, not drawn anew.
    constexpr std::size_t kLookAhead = 8;
    const std::size_t n = items.size(), m = items_.size();
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && same(items[i], items_[j])) {
            ++i, ++j;
            continue;
        }
        std::size_t added = 0, gone = 0;
        for (std::size_t k = 1; k <= kLookAhead && !added && !gone && i < n && j < m; ++k) {
            if (i + k < n && same(items[i + k], items_[j]))
                added = k;
            else if (j + k < m && same(items[i], items_[j + k]))
                gone = k;
        }
        if (added) {
            for (; added > 0; --added)
                add(coloured(items[i++]));
        } else if (gone) {
            for (; gone > 0; --gone)
                add(items_[j++].area);
        } else {
            // Met again nowhere near: changed in its place (or one list has ended).
            if (i < n) add(coloured(items[i++]));
            if (j < m) add(items_[j++].area);
        }
    }
    // A whole new scene changes hundreds of pictures: one rectangle, without weighing them.
    constexpr std::size_t kWeighedAtMost = 64;
    if (areas.size() > kWeighedAtMost) {
        PixelArea all;
        for (const auto& a : areas)
            all = bounds(all, a);
        return {all};
    }
    // Each rectangle drawn costs a pass over every picture under it; below this many pixels of
    // growth, joining two is cheaper than drawing them apart.
    constexpr long long kJoinSlack = 32 * 32;
    const auto growth = [](const PixelArea& a, const PixelArea& b) {
        return bounds(a, b).pixels() - a.pixels() - b.pixels();
    };
    // Join until no two overlap or are worth joining, then until there are at most `most`; the
    // pair that grows least goes first. Joined rectangles never overlap, so no pixel is drawn twice.
    for (;;) {
        std::size_t bestA = 0, bestB = 0;
        long long best = 0;
        bool found = false;
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const long long g = growth(areas[a], areas[b]);
                const bool wanted = overlaps(areas[a], areas[b]) || g <= kJoinSlack || areas.size() > most;
                if (wanted && (!found || g < best)) found = true, best = g, bestA = a, bestB = b;
            }
        if (!found) break;
        areas[bestA] = bounds(areas[bestA], areas[bestB]);
        areas.erase(areas.begin() + std::ptrdiff_t(bestB));
    }
    return areas;
}

PixelArea DrawnFrame::changedArea(const DisplayList& items, int width, int height) const {
    PixelArea all;
    for (const auto& a : changedAreas(items, width, height))
        all = bounds(all, a);
    return all;
}

} // namespace runtime
