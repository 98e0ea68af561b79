#include "runtime/render/DrawnFrame.hpp"

#include <gtest/gtest.h>

namespace runtime {
namespace {

// A 100 × 100 picture, transparent but for a 10 × 10 square at (40, 60) in `color`.
BitmapDataPtr squareWithMargin(std::uint32_t color) {
    auto image = std::make_shared<BitmapData>(100, 100);
    for (int y = 60; y < 70; ++y)
        for (int x = 40; x < 50; ++x)
            image->pixels[std::size_t(y) * 100 + x] = color;
    return image;
}

DrawItem at(BitmapDataPtr image, double x, double y) {
    return {std::move(image), {1, 0, 0, 1, x, y}, 1, true, false};
}

TEST(DrawnFrame, TheChangedAreaHoldsWhatChangedAndNoMore) {
    const auto backdrop = std::make_shared<BitmapData>(300, 200, 0xFF336699);
    const auto eyesOpen = squareWithMargin(0xFF000000), eyesShut = squareWithMargin(0xFFFFFFFF);
    DrawnFrame drawn;
    drawn.remember({at(backdrop, 0, 0), at(eyesOpen, 100, 50)});

    // The same pictures at the same places: nothing changed.
    EXPECT_TRUE(drawn.shows({at(backdrop, 0, 0), at(eyesOpen, 100, 50)}));
    EXPECT_TRUE(drawn.changedArea({at(backdrop, 0, 0), at(eyesOpen, 100, 50)}, 300, 200).empty());

    // Another picture in the same place: only where the two have colour (with a pixel of room),
    // not their transparent margins.
    const PixelArea swapped = drawn.changedArea({at(backdrop, 0, 0), at(eyesShut, 100, 50)}, 300, 200);
    EXPECT_FALSE(drawn.shows({at(backdrop, 0, 0), at(eyesShut, 100, 50)}));
    EXPECT_EQ(swapped.x, 139);
    EXPECT_EQ(swapped.y, 109);
    EXPECT_EQ(swapped.width, 12);
    EXPECT_EQ(swapped.height, 12);

    // Moved: where it was and where it is, kept within the output.
    const PixelArea moved = drawn.changedArea({at(backdrop, 0, 0), at(eyesOpen, 200, 130)}, 300, 200);
    EXPECT_EQ(moved.x, 139);
    EXPECT_EQ(moved.y, 109);
    EXPECT_EQ(moved.width, 251 - 139);
    EXPECT_EQ(moved.height, 200 - 109);

    // A picture gone: where it was.
    const PixelArea gone = drawn.changedArea({at(backdrop, 0, 0)}, 300, 200);
    EXPECT_EQ(gone.x, 139);
    EXPECT_EQ(gone.width, 12);
}

} // namespace
} // namespace runtime
