#include "runtime/backend/sdl/SdlSurfaceCompositor.hpp"
#include "SdlWindowScene.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/backend/sdl/SdlWindow.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "tools/PixelCompare.hpp"

#include <gtest/gtest.h>

namespace runtime {
namespace {

// The window's surface is 32-bit pixels.
class SdlSurfaceCompositorTest : public SdlWindowScene {
protected:
    void SetUp() override {
        SdlWindowScene::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(SdlSurfaceCompositor::usable(window_->window()));
        compositor_ =
            std::make_unique<SdlSurfaceCompositor>(window_->window(), std::make_shared<RasterCache>());
    }
    void TearDown() override {
        compositor_.reset();
        SdlWindowScene::TearDown();
    }
    std::uint32_t& pixel(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_->window());
        return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) +
                                                y * surface->pitch)[x];
    }
    BitmapData windowPixels() {
        BitmapData image(1000, 700);
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 1000; ++x)
                image.pixels[std::size_t(y) * 1000 + x] = pixel(x, y) | 0xFF000000u;
        return image;
    }

    std::unique_ptr<SdlSurfaceCompositor> compositor_;
};

TEST_F(SdlSurfaceCompositorTest, DrawsLikeTheSoftwareCompositorTurnedPicturesIncluded) {
    rect(0, 0, 800, 600, 0xF4F0E0);
    rect(100, 100, 200, 100, 0xFF0000);
    rect(150, 150, 100, 100, 0x0000FF, 0.5);
    auto hand = rect(0, -6, 260, 12, 0x223355);
    hand->setPosition(400, 300);
    for (const double rotation : {-37.0, 81.5}) {
        hand->setRotation(rotation);
        ASSERT_TRUE(compositor_->render(runtime_.stage()));
        const auto reference = CairoCompositor().renderStage(runtime_.stage(), 1000, 700);
        EXPECT_TRUE(pixels::looksLike(windowPixels(), *reference, 8, 0.0005)) << rotation;
    }
}

TEST_F(SdlSurfaceCompositorTest, DrawsOnlyWhereThePictureChanged) {
    rect(0, 0, 800, 600, 0x336699);
    auto mover = rect(0, 0, 40, 40, 0xFF0000);
    ASSERT_TRUE(compositor_->render(runtime_.stage()));
    EXPECT_FALSE(compositor_->render(runtime_.stage()));
    // Changed and changed back (a timeline showing the same frame again): nothing to draw.
    mover->setX(10);
    mover->setX(0);
    EXPECT_FALSE(compositor_->render(runtime_.stage()));
    EXPECT_EQ(compositor_->framesDrawn(), 1u);

    pixel(900, 600) = 0x00FF00; // far from the mover: a redraw of the whole window would paint it over
    mover->setX(400);
    ASSERT_TRUE(compositor_->render(runtime_.stage()));
    EXPECT_EQ(pixel(20, 20) & 0xFFFFFF, 0x336699u); // where the mover was
    EXPECT_EQ(pixel(525, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixel(900, 600) & 0xFFFFFF, 0x00FF00u);

    compositor_->invalidate(); // after an expose, everything
    ASSERT_TRUE(compositor_->render(runtime_.stage()));
    EXPECT_EQ(pixel(900, 600) & 0xFFFFFF, 0x336699u);
}

TEST_F(SdlSurfaceCompositorTest, AnimationsFarApartRedrawOnlyTheirOwnPlaces) {
    rect(0, 0, 800, 600, 0x336699);
    auto left = rect(0, 0, 30, 30, 0xFF0000);
    auto right = rect(0, 0, 30, 30, 0xFFFF00);
    right->setPosition(760, 560);
    auto zoomed = rect(-20, -20, 40, 40, 0x00AA00);
    zoomed->setPosition(60, 540);
    ASSERT_TRUE(compositor_->render(runtime_.stage()));

    // Between the moving pictures: one rectangle around all of them would paint these over.
    const struct { int x, y; } untouched[] = {{500, 350}, {900, 100}, {100, 400}};
    for (const auto& p : untouched)
        pixel(p.x, p.y) = 0x00FF00;
    // A few frames of movement and of a zoom (drawn from a raster of a nearby scale, then, once the
    // scale holds, from its own): each frame draws the places that changed, nothing else.
    for (int frame = 1; frame <= 4; ++frame) {
        left->setX(frame * 5);
        right->setY(560 - frame * 5);
        zoomed->setScaleX(1 + frame * 0.05), zoomed->setScaleY(1 + frame * 0.05);
        ASSERT_TRUE(compositor_->render(runtime_.stage())) << frame;
    }
    while (compositor_->render(runtime_.stage())) {
    }
    for (const auto& p : untouched)
        EXPECT_EQ(pixel(p.x, p.y) & 0xFFFFFF, 0x00FF00u) << p.x << "," << p.y;
    EXPECT_EQ(pixel(35, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixel(5, 10) & 0xFFFFFF, 0x336699u);
    const auto reference = CairoCompositor().renderStage(runtime_.stage(), 1000, 700);
    for (const auto& p : {std::pair{75, 675}, std::pair{50, 700 - 48}, std::pair{968, 690}})
        EXPECT_TRUE(pixels::near(pixel(p.first, p.second) | 0xFF000000u, reference->at(p.first, p.second), 8))
            << p.first << "," << p.second;
}

} // namespace
} // namespace runtime
