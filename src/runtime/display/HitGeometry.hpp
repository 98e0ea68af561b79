#pragma once

#include "runtime/display/Graphic.hpp"

#include <memory>
#include <unordered_map>

namespace runtime {

// Alpha masks of SVG art for shape hit tests: rasterised once per graphic at low resolution.
// Entries die with their graphic (checked on use and pruned as the cache grows).
class HitMaskCache {
public:
    HitMaskCache();
    ~HitMaskCache();
    HitMaskCache(const HitMaskCache&) = delete;
    HitMaskCache& operator=(const HitMaskCache&) = delete;

    // Whether the SVG part of `graphic` covers the local point.
    bool svgCovers(const GraphicPtr& graphic, Point local);
    std::size_t size() const { return masks_.size(); }

private:
    struct Mask;
    std::unordered_map<const VectorGraphic*, std::unique_ptr<Mask>> masks_;
    std::size_t pruneAt_ = 64;
};

// Whether the drawn geometry of `graphic` (SVG part and drawing commands, fills and strokes) holds
// the local point. `cache` serves the SVG part.
bool graphicCovers(const GraphicPtr& graphic, Point local, HitMaskCache& cache);

} // namespace runtime
