#include "reusables/ZoboLegs/utils/PrototypeAddOns.hpp"

#include "runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace zobolegs {

std::size_t PrototypeAddOns::drawIndex(std::size_t remaining) {
    if (remaining == 0) return 0;
    // A number is drawn for the last item too, so the source advances once per item.
    const double r = runtime::Runtime::current().random().next();
    const auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(remaining - 1) + 0.5));
    // r is below 1, so the index stays in range; the clamp guards a source that returns 1.
    return std::min(index, remaining - 1);
}

} // namespace zobolegs
