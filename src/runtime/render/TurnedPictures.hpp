#pragma once

#include "runtime/render/DrawItem.hpp"

#include <memory>
#include <vector>

namespace runtime {

// Pictures drawn turned (or skewed), turned once by cairo with bilinear filtering into the output
// pixels they cover and then copied like unturned ones while they are drawn the same way: for
// compositors whose turned drawing is nearest-neighbour, or slower than a copy (a clock hand at
// rest is turned once, not every frame).
class TurnedPictures {
public:
    // `item` itself when it is not turned, else its turned picture at whole pixels.
    DrawItem placed(const DrawItem& item);
    // Lets go of the turned pictures not asked for since the last call.
    void endFrame();
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<const BitmapData> source;
        Matrix toDevice;
        BitmapDataPtr image;
        int x = 0, y = 0;
        bool used = true;
    };
    std::vector<Entry> entries_;
};

} // namespace runtime
