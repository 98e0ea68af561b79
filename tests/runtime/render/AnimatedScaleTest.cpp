#include "runtime/Runtime.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "tools/PixelCompare.hpp"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

// A letter-like mark with a white outline, as the rising "z" of a sleeper.
GraphicPtr letterArt() {
    auto art = std::make_shared<VectorGraphic>();
    art->svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="52">)svg"
               R"svg(<path d="M8 10 H40 L10 42 H40" fill="none" stroke="#FFFFFF" stroke-width="11" )svg"
               R"svg(stroke-linejoin="round"/><path d="M8 10 H40 L10 42 H40" fill="none" )svg"
               R"svg(stroke="#3D3B8E" stroke-width="6" stroke-linejoin="round"/></svg>)svg";
    art->bounds = {0, 0, 48, 52};
    return art;
}

BitmapDataPtr drawAt(CairoCompositor& compositor, Runtime& runtime, Shape& letter, double scale) {
    letter.setScaleX(scale), letter.setScaleY(scale);
    return compositor.renderStage(runtime.stage(), 200, 200);
}

// A picture that grows frame after frame, as it does every loop, is drawn from the raster made at
// its largest scale instead of being rasterised again every few frames; drawn scaled down it looks
// like its exact raster, and once it holds still it gets that exact raster.
TEST(AnimatedScale, AGrowingPictureIsDrawnFromItsLargestRaster) {
    Runtime runtime{Runtime::TimeKind::Virtual, 1};
    runtime.stage().setColor(0x9FD8F5);
    auto letter = Shape::create(letterArt());
    letter->setPosition(20, 20);
    runtime.stage().addChild(letter);
    auto cache = std::make_shared<RasterCache>();
    CairoCompositor compositor(cache);

    drawAt(compositor, runtime, *letter, 1.58); // the end of the previous loop
    const auto madeAtLargest = cache->stats().made;
    BitmapDataPtr grown;
    for (double scale = 0.7; scale < 1.58; scale += 0.04)
        grown = drawAt(compositor, runtime, *letter, scale);
    EXPECT_EQ(cache->stats().made, madeAtLargest);

    const double held = 0.7;
    const BitmapDataPtr moving = drawAt(compositor, runtime, *letter, held);
    BitmapDataPtr still;
    for (std::uint64_t frame = 0; frame < RasterCache::kSteadyFrames; ++frame)
        still = drawAt(compositor, runtime, *letter, held);
    EXPECT_EQ(cache->stats().made, madeAtLargest + 1);

    auto freshCache = std::make_shared<RasterCache>();
    CairoCompositor fresh(freshCache);
    const BitmapDataPtr exact = drawAt(fresh, runtime, *letter, held);
    EXPECT_TRUE(pixels::looksLike(*still, *exact, 0, 0));
    // Scaled down, the outline's antialiased edge differs a little, nowhere by much.
    EXPECT_TRUE(pixels::looksLike(*moving, *exact, 40, 0.02));
}

// A pulse animated on twos holds each scale for one frame: it is drawn from nearby rasters while it
// pulses, not rasterised anew for every pose, until a frame is asked for exactly.
TEST(AnimatedScale, APulseOnTwosKeepsItsNearbyRastersUntilAnExactFrame) {
    Runtime runtime{Runtime::TimeKind::Virtual, 1};
    auto letter = Shape::create(letterArt());
    runtime.stage().addChild(letter);
    auto cache = std::make_shared<RasterCache>();
    CairoCompositor compositor(cache);
    drawAt(compositor, runtime, *letter, 1.18);
    const auto made = cache->stats().made;
    for (double scale = 1.0; scale < 1.18; scale += 0.02) {
        drawAt(compositor, runtime, *letter, scale);
        drawAt(compositor, runtime, *letter, scale);
    }
    EXPECT_EQ(cache->stats().made, made);

    cache->setExactDrawing(true);
    drawAt(compositor, runtime, *letter, 1.1);
    cache->setExactDrawing(false);
    EXPECT_EQ(cache->stats().made, made + 1);
}

} // namespace
} // namespace runtime
