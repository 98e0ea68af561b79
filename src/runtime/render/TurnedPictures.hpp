#pragma once

#include "runtime/render/DrawItem.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace runtime {

// Pictures drawn turned (or skewed), turned once by cairo with bilinear filtering into the output
// pixels they cover and then copied like unturned ones while they are drawn the same way or moved
// by whole pixels: for compositors whose turned drawing is nearest-neighbour, or slower than a copy
// (a clock hand at rest is turned once, not every frame, and so is a bell on a floating body).
class TurnedPictures {
public:
    // `item` itself when it is not turned, else its turned picture at whole pixels.
    DrawItem placed(const DrawItem& item);
    // Lets go of the turned pictures that were turned anew since the last call, and of those not
    // asked for in a while.
    void endFrame();
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<const BitmapData> source;
        Matrix toDevice;
        BitmapDataPtr image;
        int x = 0, y = 0;
        bool used = true;
        std::uint64_t lastUsedFrame = 0;
    };
    static constexpr std::uint64_t kKeepFrames = 50;
    std::vector<Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace runtime
