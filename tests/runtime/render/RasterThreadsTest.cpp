#include "runtime/Runtime.hpp"
#include "runtime/display/Filters.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "tools/PixelCompare.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtime {
namespace {

GraphicPtr svgArt(const std::string& body, double size = 120) {
    auto art = std::make_shared<VectorGraphic>();
    const std::string side = std::to_string(int(size));
    art->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + side + R"(" height=")" + side +
               R"(" viewBox="0 0 100 100">)" + body + "</svg>";
    art->bounds = {0, 0, size, size};
    return art;
}

// Art of every kind a screen has: gradients, opacity, a filter, text (drawn on the game's thread),
// drawing commands, the same art twice at two scales, and art inside a filtered sprite.
void buildBusyScreen(Stage& stage, std::vector<GraphicPtr>& arts) {
    arts = {
        svgArt(R"svg(<defs><radialGradient id="g"><stop offset="0" stop-color="#FFD23F"/>)svg"
               R"svg(<stop offset="1" stop-color="#EF5058"/></radialGradient></defs>)svg"
               R"svg(<circle cx="50" cy="50" r="45" fill="url(#g)"/>)svg"),
        svgArt(R"(<rect x="10" y="10" width="80" height="60" rx="12" fill="#2FA4F0" opacity="0.6"/>)", 200),
        svgArt(R"svg(<defs><filter id="b"><feGaussianBlur stdDeviation="3"/></filter></defs>)svg"
               R"svg(<path d="M10 90 L50 10 L90 90 Z" fill="#2B3A55" filter="url(#b)"/>)svg"),
        svgArt(R"(<text x="10" y="60" font-family="sans-serif" font-size="30" fill="#222">Ora 3</text>)"),
        svgArt(R"(<circle cx="50" cy="50" r="40" fill="none" stroke="#3CB371" stroke-width="9"/>)", 90),
    };
    auto sky = std::make_shared<VectorGraphic>();
    sky->svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600"><defs>)svg"
               R"svg(<linearGradient id="s" x2="0" y2="1"><stop offset="0" stop-color="#6EC6F5"/>)svg"
               R"svg(<stop offset="1" stop-color="#CDEFFF"/></linearGradient></defs>)svg"
               R"svg(<rect width="800" height="600" fill="url(#s)"/></svg>)svg";
    sky->bounds = {0, 0, 800, 600};
    stage.addChild(Shape::create(sky));
    double x = 10;
    for (const auto& art : arts) {
        auto shape = Shape::create(art);
        shape->setPosition(x, 20);
        shape->setRotation(x / 40);
        stage.addChild(shape);
        x += 150;
    }
    auto twice = Shape::create(arts[0]);
    twice->setPosition(40, 300);
    twice->setScaleX(1.7);
    stage.addChild(twice);
    auto drawn = Shape::create();
    drawn->graphics().beginFill(0x8A5CF6);
    drawn->graphics().drawRoundRect(300, 300, 200, 120, 30);
    drawn->graphics().endFill();
    stage.addChild(drawn);
    auto glowing = Sprite::create();
    glowing->addChild(Shape::create(arts[4]));
    glowing->addChild(Shape::create(svgArt(R"(<rect width="100" height="100" fill="#FF8C1A"/>)", 40)));
    glowing->setPosition(560, 320);
    glowing->setFilters({GlowFilter{0x0000FF, 1, 9, 9, 3, 1}});
    stage.addChild(glowing);
}

struct Drawn {
    BitmapDataPtr image;
    std::uint64_t made;
};

Drawn drawOnThreads(int threads, int width, int height) {
    Runtime runtime{Runtime::TimeKind::Virtual, 1};
    std::vector<GraphicPtr> arts;
    buildBusyScreen(runtime.stage(), arts);
    auto cache = std::make_shared<RasterCache>();
    cache->setThreads(threads);
    CairoCompositor compositor(cache);
    auto image = compositor.renderStage(runtime.stage(), width, height);
    return {std::move(image), cache->stats().made};
}

// A screen rasterised on several threads before its frame is drawn looks as one rasterised
// leaf by leaf on the game's thread, and its frame makes no raster twice. (A screen's start at these
// sizes has enough to paint for threads to be used.)
TEST(RasterThreads, PicturesRasterisedOnSeveralThreadsEqualThoseMadeOnOne) {
    for (const auto& [width, height] : {std::pair{1600, 1200}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width));
        const Drawn one = drawOnThreads(1, width, height);
        const Drawn four = drawOnThreads(4, width, height);
        // The sky is painted in bands: its gradient's levels may differ by one (see below).
        EXPECT_TRUE(pixels::looksLike(*four.image, *one.image, 1, 0));
        EXPECT_EQ(one.made, four.made);
    }
}

// A picture as large as a screen is painted in bands by several threads; its raster is the one
// painted whole, to the pixel, at scales that put the band seams through antialiased edges, a
// translucent group, a blur and a hairline. A gradient's levels may differ by one: the image
// library steps it in fixed point from the painted area's centre, which a band moves.
TEST(RasterThreads, APicturePaintedInBandsEqualsThePicturePaintedWhole) {
    struct Case {
        double width, height, scaleX, scaleY;
        bool gradient;
    };
    const Case cases[] = {{1200, 900, 1, 1, false},
                          {800, 560, 1.37, 1.37, false},
                          {640, 400, 2.5, 1.75, true},
                          {1920, 1080, 1, 1, true},
                          {900, 700, 1.61, 1.61, true}};
    Runtime runtime{Runtime::TimeKind::Virtual, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                     std::to_string(c.scaleX));
        auto scene = std::make_shared<VectorGraphic>();
        scene->svg =
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width=")svg" + std::to_string(c.width) +
            R"svg(" height=")svg" + std::to_string(c.height) +
            R"svg(" viewBox="0 0 100 100" preserveAspectRatio="none"><defs>)svg"
            R"svg(<linearGradient id="s" x2="0" y2="1"><stop offset="0" stop-color="#6EC6F5"/>)svg"
            R"svg(<stop offset="1" stop-color="#FFD23F"/></linearGradient>)svg"
            R"svg(<filter id="b"><feGaussianBlur stdDeviation="1.5"/></filter></defs>)svg"
            R"svg(<circle cx="50" cy="50" r="48.3" fill=")svg" +
            (c.gradient ? "url(#s)" : "#6EC6F5") +
            R"svg("/>)svg"
            R"svg(<g opacity="0.55"><rect x="20" y="12.37" width="60" height="25.13" rx="7" fill="#EF5058")svg"
            R"svg( transform="rotate(17 50 30)"/></g>)svg"
            R"svg(<path d="M10 62.4 Q50 20 90 70.1" stroke="#2B3A55" stroke-width="3" fill="none" filter="url(#b)"/>)svg"
            R"svg(<path d="M3 97 L97 3" stroke="#222" stroke-width="0.4"/></svg>)svg";
        scene->bounds = {0, 0, c.width, c.height};
        scene->commands.push_back({DrawCommand::Kind::LineStyle, {0}, 0x3CB371, 1});
        scene->commands.push_back({DrawCommand::Kind::MoveTo, {0, 0}});
        scene->commands.push_back({DrawCommand::Kind::LineTo, {c.width, c.height * 0.9}});
        // A second picture: a screen's start has more than one to paint.
        const auto companion = svgArt(R"(<rect width="100" height="100" fill="#8A5CF6"/>)", 600);
        const auto sceneOwner = Shape::create(scene), companionOwner = Shape::create(companion);
        const Matrix toDevice{c.scaleX, 0, 0, c.scaleY, 0, 0};

        RasterCache whole, banded;
        whole.setThreads(1);
        banded.setThreads(4);
        for (RasterCache* cache : {&whole, &banded})
            cache->rasteriseAhead(
                {{sceneOwner.get(), scene, toDevice}, {companionOwner.get(), companion, toDevice}});
        const Raster* one = whole.graphicRaster(*sceneOwner, scene, toDevice);
        const Raster* bands = banded.graphicRaster(*sceneOwner, scene, toDevice);
        ASSERT_TRUE(one && bands);
        EXPECT_EQ(one->image->width, bands->image->width);
        EXPECT_EQ(one->image->height, bands->image->height);
        EXPECT_EQ(one->toLocal.tx, bands->toLocal.tx);
        EXPECT_EQ(one->toLocal.ty, bands->toLocal.ty);
        if (c.gradient)
            EXPECT_TRUE(pixels::looksLike(*bands->image, *one->image, 1, 0));
        else
            EXPECT_TRUE(one->image->pixels == bands->image->pixels);
        EXPECT_EQ(banded.stats().made, 2u); // made ahead, found where it is drawn
    }
}

class RasterCacheLifetime : public ::testing::Test {
protected:
    BitmapDataPtr render() { return compositor_.renderStage(runtime_.stage(), 800, 600); }

    Runtime runtime_{Runtime::TimeKind::Virtual, 1};
    std::shared_ptr<RasterCache> cache_ = std::make_shared<RasterCache>();
    CairoCompositor compositor_{cache_};
};

TEST_F(RasterCacheLifetime, RastersDroppedAndMadeAgainGiveTheSamePixels) {
    std::vector<GraphicPtr> arts;
    buildBusyScreen(runtime_.stage(), arts);
    const auto first = render();
    const auto made = cache_->stats().made;
    cache_->clear();
    const auto again = render();
    EXPECT_EQ(first->pixels, again->pixels);
    EXPECT_GT(cache_->stats().made, made);
}

// No document outlives its art, and new art is drawn from its own document even where the old
// art's memory is used again.
TEST_F(RasterCacheLifetime, DocumentsGoWithTheirArtAndNewArtDrawsItsOwn) {
    {
        std::vector<GraphicPtr> arts;
        buildBusyScreen(runtime_.stage(), arts);
        render();
        runtime_.stage().removeChildren();
    }
    runtime_.endOfTurn().flush();
    render();
    EXPECT_EQ(cache_->svgDocuments().size(), 0u);

    for (int i = 0; i < 6; ++i) {
        auto shape = Shape::create(svgArt(R"(<rect width="100" height="100" fill="#00FF00"/>)"));
        shape->setPosition(10 + 130 * i, 10);
        runtime_.stage().addChild(shape);
    }
    const auto image = render();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image->at(70 + 130 * i, 70), 0xFF00FF00u) << i;
}

// Art that lives on (its screen's file stays loaded) keeps its document only while it is drawn anew.
TEST_F(RasterCacheLifetime, ADocumentNotDrawnForAWhileIsLetGoWhileItsArtLives) {
    const auto art = svgArt(R"(<circle cx="50" cy="50" r="40" fill="#EF5058"/>)");
    runtime_.stage().addChild(Shape::create(art));
    const auto first = render();
    EXPECT_EQ(cache_->svgDocuments().size(), 1u);
    for (int frame = 0; frame < 60; ++frame)
        render();
    EXPECT_EQ(cache_->svgDocuments().size(), 0u);
    cache_->clear();
    EXPECT_EQ(render()->pixels, first->pixels);
}

// The still between two screens is a draft at a third of the size, blurred: it is drawn from the
// screen's own rasters, finer than it needs, and rasterises nothing anew.
TEST_F(RasterCacheLifetime, ADraftOfADrawnScreenIsDrawnFromItsRasters) {
    std::vector<GraphicPtr> arts;
    buildBusyScreen(runtime_.stage(), arts);
    render();
    const auto made = cache_->stats().made;
    const SnapshotRequest third{{1.0 / 3, 0, 0, 1.0 / 3, 0, 0}, 267, 200, 0xFFFFFF, 1, true};
    const auto still = compositor_.snapshot(runtime_.stage(), third);
    EXPECT_EQ(cache_->stats().made, made);
    EXPECT_TRUE(pixels::near(still->at(133, 5), 0xFF70C7F5u, 4)); // the sky near its top
}

} // namespace
} // namespace runtime
