#include "runtime/display/HitGeometry.hpp"
#include "runtime/render/CairoHandles.hpp"
#include "runtime/render/VectorPainter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace runtime {
namespace {

// Art without a size of its own, placed off its bounds' corner: it is drawn into the bounds from its
// origin on (a square 80 wide, centred down the 100 high box), and a press hits exactly what is drawn.
TEST(SvgArt, AHitOnArtWithoutASizeOfItsOwnFindsWhatIsDrawn) {
    auto art = std::make_shared<VectorGraphic>();
    art->svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)";
    art->svgOrigin = {20, 0};
    art->bounds = {0, 0, 100, 100};

    const SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 130, 110));
    {
        const CairoHandle cr(cairo_create(surface.get()));
        SvgDocuments documents;
        paintGraphic(cr.get(), art, documents);
    }
    cairo_surface_flush(surface.get());
    const auto drawn = [&](Point p) {
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        const auto* pixel = data + static_cast<int>(p.y) * stride + static_cast<int>(p.x) * 4;
        return pixel[3] != 0; // alpha, little-endian ARGB
    };
    HitMaskCache masks;
    for (const Point p : {Point{60, 50}, Point{25, 15}, Point{95, 85}, Point{110, 50}, Point{60, 5},
                          Point{60, 95}, Point{10, 50}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(masks.svgCovers(art, p), drawn(p));
    }
    EXPECT_TRUE(drawn({60, 50}));
    EXPECT_FALSE(drawn({110, 50}));
    EXPECT_FALSE(drawn({60, 5}));
}

} // namespace
} // namespace runtime
