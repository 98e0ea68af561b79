#include "runtime/render/CairoCompositor.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"
#include "tools/PixelCompare.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace runtime {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;

std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, Color color = 0xFF0000) {
    auto shape = Shape::create();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
}

// Art the raster cache draws: a plain filled rectangle is drawn as one stretched pixel instead.
std::shared_ptr<Shape> pictureShape(double x, double y, double w, double h, Color color = 0xFF0000) {
    auto shape = Shape::create();
    shape->graphics().beginFill(color);
    shape->graphics().drawRoundRect(x, y, w, h, 2);
    shape->graphics().endFill();
    return shape;
}

class CairoCompositorTest : public ::testing::Test {
protected:
    Stage& stage() { return runtime_.stage(); }
    BitmapDataPtr render(int w = 800, int h = 600) { return compositor_.renderStage(stage(), w, h); }

    Runtime runtime_{Runtime::TimeKind::Virtual, 1};
    CairoCompositor compositor_;
};

TEST_F(CairoCompositorTest, StageStretchesToTheImageOnEachAxis) {
    stage().addChild(rectShape(100, 100, 100, 100));
    struct Case {
        int w, h;
        int insideX, insideY, outsideX, outsideY;
    } cases[] = {
        {800, 600, 150, 150, 99, 150},
        {1600, 1200, 201, 201, 199, 300},
        // 1.25 × 1.1667: the square covers x 125..250, y 116.7..233.3.
        {1000, 700, 126, 118, 130, 115},
    };
    for (const auto& c : cases) {
        const auto image = render(c.w, c.h);
        ASSERT_EQ(image->width, c.w);
        EXPECT_EQ(image->at(c.insideX, c.insideY), kRed) << c.w;
        EXPECT_EQ(image->at(c.outsideX, c.outsideY), kWhite) << c.w;
    }
}

TEST_F(CairoCompositorTest, TransformsAlphaAndVisibilityApply) {
    auto holder = Sprite::create();
    holder->setPosition(400, 300);
    holder->setAlpha(0.5);
    auto hand = rectShape(0, -5, 100, 10);
    hand->setRotation(90); // now points down: x -5..5, y 0..100
    holder->addChild(hand);
    auto hidden = rectShape(0, 0, 800, 600, 0x00FF00);
    hidden->setVisible(false);
    stage().addChild(holder);
    stage().addChild(hidden);
    const auto image = render();
    EXPECT_TRUE(pixels::near(image->at(400, 350), 0xFFFF8080u)); // half red over white
    EXPECT_EQ(image->at(450, 302), kWhite);
    EXPECT_EQ(image->at(100, 100), kWhite);
}

TEST_F(CairoCompositorTest, RastersAreMadeOncePerGraphicAndScale) {
    auto a = pictureShape(0, 0, 50, 50);
    stage().addChild(a);
    auto b = Shape::create(a->graphic());
    b->setPosition(300, 0);
    stage().addChild(b);
    render();
    const auto made = compositor_.cache().stats().made;
    EXPECT_EQ(made, 1u); // both instances share one raster
    a->setPosition(10, 10);
    render();
    EXPECT_EQ(compositor_.cache().stats().made, made);
    render(1600, 1200);
    EXPECT_EQ(compositor_.cache().stats().made, made + 1);
    a->graphics().drawCircle(0, 0, 5); // new art for `a` only
    render(1600, 1200);
    EXPECT_EQ(compositor_.cache().stats().made, made + 2);
}

TEST_F(CairoCompositorTest, APlainRectangleIsAStretchedPixelWithEdgesOnWholePixels) {
    // A veil over the whole stage and a square: no raster for either, however large the window.
    auto veil = Shape::create();
    veil->graphics().beginFill(0x000000, 0.5);
    veil->graphics().drawRect(0, 0, 800, 600);
    veil->graphics().endFill();
    stage().addChild(rectShape(100, 100, 100, 100));
    stage().addChild(veil);
    // 1.25 × 1.1667: the square covers x 125..250 and y 116.7..233.3, rows 117 to 232.
    const auto image = render(1000, 700);
    EXPECT_EQ(compositor_.cache().stats().made, 0u);
    EXPECT_TRUE(pixels::near(image->at(125, 117), 0xFF800000, 1));
    EXPECT_TRUE(pixels::near(image->at(249, 232), 0xFF800000, 1));
    for (const auto& [x, y] :
         {std::pair{124, 150}, std::pair{150, 116}, std::pair{150, 233}, std::pair{999, 699}})
        EXPECT_TRUE(pixels::near(image->at(x, y), 0xFF808080, 1)) << x << "," << y;
    // Turned, it is art again.
    veil->setRotation(10);
    render(1000, 700);
    EXPECT_EQ(compositor_.cache().stats().made, 1u);
}

TEST_F(CairoCompositorTest, UnusedRastersAreDropped) {
    auto a = pictureShape(0, 0, 50, 50);
    stage().addChild(a);
    auto b = pictureShape(100, 0, 50, 50, 0x00FF00);
    stage().addChild(b);
    render();
    render(1600, 1200);
    // Each picture's raster for the larger window replaced its 800 × 600 one at once.
    EXPECT_EQ(compositor_.cache().stats().rasters, 2u);
    b->setVisible(false);
    for (int i = 0; i < 60; ++i)
        render(1600, 1200);
    EXPECT_EQ(compositor_.cache().stats().rasters, 1u); // the hidden one's went once unused a while
    stage().removeChild(*a);
    a.reset();
    runtime_.endOfTurn().flush();
    render(1600, 1200);
    EXPECT_EQ(compositor_.cache().stats().rasters, 0u); // its graphic is gone
    EXPECT_EQ(compositor_.cache().stats().bytes, 0u);
}

TEST_F(CairoCompositorTest, ASceneNoLongerDrawnGoesWhenTheNextScreensSceneIsMade) {
    // One screen's scene and a small picture, then the next screen's scene while the first is only
    // hidden: the old scene's raster does not stay beside the new one; the small picture's does.
    auto oldScene = pictureShape(0, 0, 800, 600, 0x0000FF);
    auto icon = pictureShape(10, 10, 20, 20);
    stage().addChild(oldScene);
    stage().addChild(icon);
    render();
    const auto sceneBytes = compositor_.cache().stats().bytes - 22 * 22 * 4;
    oldScene->setVisible(false);
    icon->setVisible(false);
    stage().addChild(pictureShape(0, 0, 800, 600, 0x00FF00));
    const auto image = render();
    EXPECT_EQ(image->at(400, 300), 0xFF00FF00u);
    EXPECT_EQ(compositor_.cache().stats().rasters, 2u); // the new scene and the hidden icon
    EXPECT_LT(compositor_.cache().stats().bytes, sceneBytes + 100 * 100 * 4);
    oldScene->setVisible(true); // drawn again when it comes back
    EXPECT_EQ(render()->at(400, 300), 0xFF00FF00u);
    EXPECT_EQ(compositor_.cache().stats().rasters, 3u);
    const auto made = compositor_.cache().stats().made;
    render(); // two scenes on show are both kept: nothing is made again
    EXPECT_EQ(compositor_.cache().stats().made, made);
}

TEST_F(CairoCompositorTest, ANewScreensFirstFrameKeepsOnlyTheRastersItDraws) {
    // The old screen's pictures, shown and hidden, go once the next screen's first frame has found
    // its own; a picture both screens show (an overlay) is kept, not made again.
    auto oldScreen = Sprite::create();
    oldScreen->addChild(pictureShape(0, 0, 100, 100));
    auto hidden = pictureShape(200, 0, 100, 100, 0x0000FF);
    oldScreen->addChild(hidden);
    auto overlay = pictureShape(700, 500, 50, 50, 0x00FF00);
    stage().addChild(oldScreen);
    stage().addChild(overlay);
    render();
    hidden->setVisible(false);
    render();
    ASSERT_EQ(compositor_.cache().stats().rasters, 3u);
    const auto made = compositor_.cache().stats().made;

    stage().removeChild(*oldScreen);
    auto newScreen = pictureShape(300, 300, 100, 100, 0xFFFF00);
    stage().addChild(newScreen);
    compositor_.cache().screenChanged();
    render();
    EXPECT_EQ(compositor_.cache().stats().rasters, 2u); // the new picture and the overlay
    EXPECT_EQ(compositor_.cache().stats().made, made + 1);
    // Only the first frame after the change drops at once: a picture hidden later ages as before.
    newScreen->setVisible(false);
    render();
    EXPECT_EQ(compositor_.cache().stats().rasters, 2u);
}

TEST_F(CairoCompositorTest, ArtOnALargeCanvasKeepsOnlyItsColouredPixels) {
    // An arm drawn in the whole figure's 400 × 400 box: its raster holds the arm (with a pixel of
    // room), drawn where the canvas puts it.
    auto art = std::make_shared<VectorGraphic>();
    art->svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\">"
               "<rect x=\"300\" y=\"250\" width=\"20\" height=\"30\" fill=\"#f00\"/></svg>";
    art->bounds = {0, 0, 400, 400};
    auto shape = Shape::create(art);
    shape->setPosition(100, 50);
    stage().addChild(shape);
    for (const int scale : {1, 2}) {
        for (int i = 0; i < 60; ++i) // the other scale's raster ages out
            render(800 * scale, 600 * scale);
        const auto image = render(800 * scale, 600 * scale);
        EXPECT_LE(compositor_.cache().stats().bytes, std::size_t(22 * 32 * 4 * scale * scale)) << scale;
        EXPECT_EQ(image->at(410 * scale, 315 * scale), kRed) << scale;
        EXPECT_EQ(image->at(399 * scale - 1, 315 * scale), kWhite) << scale;
        EXPECT_EQ(image->at(410 * scale, 331 * scale), kWhite) << scale;
    }
}

TEST_F(CairoCompositorTest, ScaleTweensReuseNearbyRastersThenSettleSharp) {
    auto a = pictureShape(0, 0, 50, 50);
    stage().addChild(a);
    render();
    const auto made = compositor_.cache().stats().made;
    for (int i = 1; i <= 5; ++i) {
        a->setScaleX(1 + 0.02 * i);
        a->setScaleY(1 + 0.02 * i);
        render();
    }
    EXPECT_EQ(compositor_.cache().stats().made, made); // within 25 %: reused while moving
    for (std::uint64_t frame = 0; frame < RasterCache::kSteadyFrames; ++frame)
        render(); // held still: an exact raster
    EXPECT_EQ(compositor_.cache().stats().made, made + 1);
    const auto image = render();
    EXPECT_EQ(image->at(54, 30), kRed); // 50 × 1.1 = 55
    EXPECT_EQ(image->at(56, 20), kWhite);
}

TEST_F(CairoCompositorTest, FilteredSubtreesAreKeptUntilTheyChange) {
    auto button = Sprite::create();
    auto face = rectShape(0, 0, 40, 40);
    button->addChild(face);
    button->setPosition(100, 100);
    button->setFilters({GlowFilter{0x0000FF, 1, 9, 9, 3, 1}});
    stage().addChild(button);
    auto image = render();
    EXPECT_EQ(image->at(120, 120), kRed);
    EXPECT_EQ(image->at(98, 120), 0xFF0000FFu); // strong glow 2 px out
    render();
    EXPECT_EQ(compositor_.builder().filteredMade(), 1u);
    button->setPosition(200, 100); // moving reuses the image
    image = render();
    EXPECT_EQ(image->at(198, 120), 0xFF0000FFu);
    EXPECT_EQ(image->at(97, 120), kWhite);
    EXPECT_EQ(compositor_.builder().filteredMade(), 1u);
    face->setScaleX(2); // a change inside makes it again
    image = render();
    EXPECT_EQ(image->at(270, 120), kRed);
    EXPECT_EQ(compositor_.builder().filteredMade(), 2u);
}

TEST_F(CairoCompositorTest, SnapshotDrawsASubtreeOnItsFill) {
    auto holder = Sprite::create();
    holder->setPosition(500, 500); // ignored: the request places it
    holder->addChild(rectShape(0, 0, 10, 10));
    stage().addChild(holder);
    const SnapshotRequest request{{2, 0, 0, 2, 0, 0}, 40, 30, 0x00FF00, 1};
    const auto image = compositor_.snapshot(*holder, request);
    ASSERT_EQ(image->width, 40);
    EXPECT_EQ(image->at(19, 19), kRed);
    EXPECT_EQ(image->at(21, 5), 0xFF00FF00u);
}

TEST_F(CairoCompositorTest, ASnapshotKeepsNoRasterOfItsOwnButThoseTheScreenUses) {
    auto field = TextField::create();
    field->setBoxSize(300, 40);
    field->setText("Ceasul");
    stage().addChild(field);
    stage().addChild(rectShape(100, 100, 50, 50));
    render();
    const auto kept = compositor_.cache().stats();
    ASSERT_GT(kept.rasters, 0u);
    // A still at a third of the size, as between two screens: made, drawn, and not kept.
    const SnapshotRequest third{{1.0 / 3, 0, 0, 1.0 / 3, 0, 0}, 267, 200, 0xFFFFFF, 1};
    for (int still = 0; still < 3; ++still)
        compositor_.snapshot(stage(), third);
    EXPECT_GT(compositor_.cache().stats().made, kept.made) << "the still had rasters of its own";
    EXPECT_EQ(compositor_.cache().stats().rasters, kept.rasters);
    EXPECT_EQ(compositor_.cache().stats().bytes, kept.bytes);
    render();
    EXPECT_EQ(compositor_.cache().stats().rasters, kept.rasters) << "the screen's own were kept";
}

TEST_F(CairoCompositorTest, TextIsDrawnInsideItsBox) {
    auto field = TextField::create();
    field->setBoxSize(300, 40);
    field->setFontSize(24);
    field->setText("Ceasul arată ora");
    field->setPosition(100, 100);
    stage().addChild(field);
    const auto image = render();
    int inked = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 100; x < 400; ++x)
            inked += image->at(x, y) != kWhite;
    EXPECT_GT(inked, 200);
    for (int x = 0; x < 800; ++x)
        EXPECT_EQ(image->at(x, 145), kWhite);
}

} // namespace
} // namespace runtime

namespace runtime {
namespace {

// Entities that expand to a billion "lol"s: the SVG reader refuses the document, the art shows nothing,
// and the frame is drawn at once.
TEST_F(CairoCompositorTest, SvgArtWithExpandingEntitiesIsRefused) {
    std::string entities = "<!ENTITY lol \"lol\">";
    std::string previous = "lol";
    for (int level = 1; level <= 9; ++level) {
        const std::string name = "lol" + std::to_string(level);
        entities += "<!ENTITY " + name + " \"";
        for (int i = 0; i < 10; ++i)
            entities += "&" + previous + ";";
        entities += "\">";
        previous = name;
    }
    auto art = std::make_shared<VectorGraphic>();
    art->svg = "<?xml version=\"1.0\"?><!DOCTYPE svg [" + entities +
               "]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
               "<rect width=\"100\" height=\"100\" fill=\"#f00\"/><text>&" +
               previous + ";</text></svg>";
    art->bounds = {0, 0, 100, 100};
    stage().addChild(Shape::create(art));

    const auto started = std::chrono::steady_clock::now();
    const auto image = render();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(image->at(50, 50), kWhite) << "nothing of the refused document is drawn";
}

} // namespace
} // namespace runtime
