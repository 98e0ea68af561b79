#include "runtime/backend/sdl/SdlCompositor.hpp"
#include "SdlWindowScene.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/backend/sdl/SdlWindow.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "tools/PixelCompare.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace runtime {
namespace {

class SdlCompositorTest : public SdlWindowScene {
protected:
    void SetUp() override {
        SdlWindowScene::SetUp();
        if (HasFatalFailure()) return;
        compositor_ = std::make_unique<SdlCompositor>(window_->renderer(), std::make_shared<RasterCache>());
    }
    void TearDown() override {
        compositor_.reset();
        SdlWindowScene::TearDown();
    }

    std::unique_ptr<SdlCompositor> compositor_;
};

TEST_F(SdlCompositorTest, DrawsLikeTheSoftwareCompositorAtTheWindowSize) {
    rect(100, 100, 200, 100, 0xFF0000);
    rect(150, 150, 100, 100, 0x0000FF, 0.5);
    auto hand = rect(0, -10, 200, 20, 0x00AA00);
    hand->setPosition(500, 400);
    hand->setRotation(30);
    ASSERT_TRUE(compositor_->render(runtime_.stage()));
    const BitmapData drawn = window_->readPixels();
    ASSERT_EQ(drawn.width, 1000);
    const auto reference = CairoCompositor().renderStage(runtime_.stage(), 1000, 700);
    // Inside each shape, half-transparent overlap included, and along the turned hand.
    const struct {
        int x, y;
    } points[] = {{150, 130}, {250, 200}, {270, 260}, {10, 10}, {625 + 80, 467 + 45}, {900, 650}};
    for (const auto& p : points)
        EXPECT_TRUE(pixels::near(drawn.at(p.x, p.y), reference->at(p.x, p.y))) << p.x << "," << p.y;
    EXPECT_TRUE(pixels::near(drawn.at(250, 200), 0xFF7F007F, 4));
}

TEST_F(SdlCompositorTest, TurnedPicturesHaveSmoothEdgesOnTheSoftwareRenderer) {
    rect(0, 0, 800, 600, 0xFFFFFF);
    auto hand = rect(0, -6, 260, 12, 0x223355);
    hand->setPosition(400, 300);
    // Nearest-neighbour sampling would give the hand's long edges stair steps: whole pixels of the
    // hand or of the white behind it where cairo draws a blend of the two (about 700 pixels here;
    // a smooth edge that fades over a pixel differs from cairo's in a few dozen at most).
    const auto steps = [&] {
        const BitmapData drawn = window_->readPixels();
        const auto reference = CairoCompositor().renderStage(runtime_.stage(), 1000, 700);
        int count = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
            count += !pixels::near(drawn.pixels[i], reference->pixels[i], 24);
        return count;
    };
    for (const double rotation : {-37.0, -36.0, 81.5}) {
        hand->setRotation(rotation);
        ASSERT_TRUE(compositor_->render(runtime_.stage()));
        EXPECT_LT(steps(), 40) << rotation;
    }
}

TEST_F(SdlCompositorTest, AnIdleFrameDrawsNothingAndUploadsNothing) {
    rect(100, 100, 200, 100, 0xFF0000);
    EXPECT_TRUE(compositor_->render(runtime_.stage()));
    const auto uploads = compositor_->stats().uploads;
    EXPECT_FALSE(compositor_->render(runtime_.stage()));
    EXPECT_EQ(compositor_->stats().framesDrawn, 1u);
    runtime_.stage().getChildAt(0)->setX(120); // moved (left edge to 220): drawn again from the same texture
    EXPECT_TRUE(compositor_->render(runtime_.stage()));
    EXPECT_EQ(compositor_->stats().uploads, uploads);
    const BitmapData drawn = window_->readPixels();
    EXPECT_EQ(drawn.at(277, 150), 0xFFFF0000u);
    EXPECT_EQ(drawn.at(273, 150), 0xFFFFFFFFu);
    // Changed and changed back between two frames (a timeline showing the same frame again): the
    // scene changed, the picture did not.
    runtime_.stage().getChildAt(0)->setX(130);
    runtime_.stage().getChildAt(0)->setX(120);
    EXPECT_FALSE(compositor_->render(runtime_.stage()));
    EXPECT_EQ(compositor_->stats().framesDrawn, 2u);
}

TEST_F(SdlCompositorTest, AnOpaqueBackdropStandsInForTheClear) {
    rect(0, 0, 800, 600, 0x336699); // fills whole pixels at 1000 × 700: an opaque raster
    auto mover = rect(0, 0, 40, 40, 0xFF0000);
    compositor_->render(runtime_.stage());
    mover->setX(400);
    compositor_->render(runtime_.stage());
    const BitmapData drawn = window_->readPixels();
    EXPECT_EQ(drawn.at(20, 20), 0xFF336699u); // where the mover was
    EXPECT_EQ(drawn.at(525, 20), 0xFFFF0000u);
    EXPECT_EQ(drawn.at(999, 699), 0xFF336699u);
}

TEST_F(SdlCompositorTest, BitmapsUploadOnceAndTexturesGoWithTheirImages) {
    auto data = std::make_shared<BitmapData>(10, 10, 0xFF00FF00);
    auto bitmap = Bitmap::create(data);
    runtime_.stage().addChild(bitmap);
    compositor_->render(runtime_.stage());
    EXPECT_EQ(compositor_->stats().textures, 1u);
    bitmap->setBitmapData(nullptr);
    data.reset();
    compositor_->render(runtime_.stage());
    EXPECT_EQ(compositor_->stats().textures, 0u);
}

} // namespace
} // namespace runtime
