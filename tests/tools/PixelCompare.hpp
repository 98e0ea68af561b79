#pragma once

#include "runtime/display/Bitmap.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace pixels {

// Every channel of a premultiplied ARGB32 pixel within `tolerance` (rounding differs between paths).
inline ::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
    }
    return ::testing::AssertionSuccess();
}

// Differences per channel up to `tolerance` are rounding; more than `maxShare` of the pixels
// beyond it is a changed picture.
inline ::testing::AssertionResult looksLike(const runtime::BitmapData& actual,
                                            const runtime::BitmapData& expected, int tolerance = 8,
                                            double maxShare = 0.002) {
    if (actual.width != expected.width || actual.height != expected.height)
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height
                                             << " instead of " << expected.width << "x" << expected.height;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i)
        differing += !near(actual.pixels[i], expected.pixels[i], tolerance);
    const double share = double(differing) / double(actual.pixels.size());
    if (share > maxShare) return ::testing::AssertionFailure() << share * 100 << " % of the pixels differ";
    return ::testing::AssertionSuccess();
}

} // namespace pixels
