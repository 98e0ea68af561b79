#include "runtime/render/FilterEffects.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace runtime {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;

// 40 × 40, transparent, with an opaque red square over 10..29 on both axes.
BitmapData redSquare() {
    BitmapData image(40, 40);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            image.pixels[std::size_t(y) * 40 + x] = kRed;
    return image;
}

std::uint32_t alphaSum(const BitmapData& image) {
    std::uint32_t sum = 0;
    for (auto px : image.pixels)
        sum += px >> 24;
    return sum;
}

TEST(FilterEffects, BoxRadiusFollowsTheAmountAndTheDeviceScale) {
    EXPECT_EQ(boxRadius(0), 0);
    EXPECT_EQ(boxRadius(1), 0);
    EXPECT_EQ(boxRadius(3), 1);
    EXPECT_EQ(boxRadius(9), 4);
    const FilterList filters{GlowFilter{0xFF, 1, 4, 2, 2, 2}, BlurFilter{4, 4, 1}};
    // At twice the size: glow 8 × 4 px → radii 4 and 2 over 2 passes; blur 8 px → 4.
    const FilterReach reach = filterReach(filters, 2, 2);
    EXPECT_EQ(reach.x, 2 * 4 + 4);
    EXPECT_EQ(reach.y, 2 * 2 + 4);
}

struct GlowCase {
    const char* what;
    GlowFilter glow;
    int x, y;
    std::uint32_t expected;
};

// Blur 9 px → one box of 9: a pixel 2 px outside the square's left edge sees 3 of 9 columns red.
TEST(FilterEffects, GlowPixels) {
    const GlowFilter outer{0x0000FF, 1, 9, 9, 1, 1, false, false};
    GlowFilter knockout = outer;
    knockout.knockout = true;
    GlowFilter strong = outer;
    strong.strength = 3;
    GlowFilter faint = outer;
    faint.alpha = 0.5;
    GlowFilter inner = outer;
    inner.inner = true;
    GlowFilter innerKnockout = inner;
    innerKnockout.knockout = true;
    GlowFilter twoPasses = outer;
    twoPasses.quality = 2;
    const GlowCase cases[] = {
        {"outer: the shape stays", outer, 20, 20, kRed},
        {"outer: a third of the glow 2 px out", outer, 8, 20, 0x55000055},
        {"outer: nothing beyond the blur", outer, 4, 20, 0},
        {"knockout: the shape goes", knockout, 20, 20, 0},
        {"knockout: the glow stays", knockout, 8, 20, 0x55000055},
        {"strength multiplies, held at 1", strong, 8, 20, 0xFF0000FF},
        {"alpha scales the glow", faint, 8, 20, 0x2B00002B},
        {"inner: the middle stays", inner, 20, 20, kRed},
        {"inner: a third of blue 1 px in", inner, 11, 20, 0xFFAA0055},
        {"inner: nothing outside", inner, 8, 20, 0},
        {"inner knockout: glow only", innerKnockout, 11, 20, 0x55000055},
        {"inner knockout: the middle goes", innerKnockout, 20, 20, 0},
        {"two passes reach twice as far", twoPasses, 3, 20, 0x09000009},
    };
    for (const auto& c : cases) {
        BitmapData image = redSquare();
        applyGlow(image, c.glow, 1, 1);
        EXPECT_EQ(image.at(c.x, c.y), c.expected) << c.what << std::hex << " got " << image.at(c.x, c.y);
    }
}

TEST(FilterEffects, GlowAmountsScaleWithTheDevice) {
    // 4.5 stage units at scale 2 are the 9 px of the case above.
    BitmapData image = redSquare();
    applyGlow(image, GlowFilter{0x0000FF, 1, 4.5, 4.5, 1, 1}, 2, 2);
    EXPECT_EQ(image.at(8, 20), 0x55000055u);
}

TEST(FilterEffects, BlurSoftensEdgesAndKeepsTheCoverage) {
    BitmapData image = redSquare();
    const std::uint32_t before = alphaSum(image);
    applyBlur(image, BlurFilter{5, 5, 2}, 1, 1);
    // Middle still solid, the corner inside softened, the edge half covered, nothing far out.
    EXPECT_EQ(image.at(20, 20), kRed);
    EXPECT_LT(image.at(10, 10) >> 24, 0xFFu);
    EXPECT_NEAR(double(image.at(9, 20) >> 24), 110, 20);
    EXPECT_EQ(image.at(2, 20), 0u);
    // Premultiplied: colour never above alpha.
    EXPECT_LE((image.at(9, 20) >> 16) & 0xFF, image.at(9, 20) >> 24);
    EXPECT_NEAR(double(alphaSum(image)), double(before), before * 0.01);
}

TEST(FilterEffects, FiltersApplyInOrder) {
    // A glow then a blur softens the glow too; a zero-quality blur does nothing.
    BitmapData glowOnly = redSquare(), both = redSquare(), none = redSquare();
    const GlowFilter glow{0x0000FF, 1, 9, 9, 3, 1};
    applyFilters(glowOnly, {glow}, 1, 1);
    applyFilters(both, {glow, BlurFilter{9, 9, 1}}, 1, 1);
    applyFilters(none, {BlurFilter{9, 9, 0}}, 1, 1);
    EXPECT_EQ(glowOnly.at(2, 20), 0u);
    EXPECT_GT(both.at(2, 20) >> 24, 0u);
    EXPECT_EQ(none.pixels, redSquare().pixels);
}

} // namespace
} // namespace runtime
