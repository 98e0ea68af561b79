/*
 * Checks the arithmetic that places a clip on a printed page. needsTurn decides whether to rotate,
 * fittedSize scales the clip to the page, printArea widens the clip's bounds so that it ends up
 * centred, and pageScale maps that area onto the page. The last two tests chain the fitting, area
 * and scale steps, without and with a turn of 90 degrees.
 */
#include "reusables/ZoboLegs/utils/ClipPrintPageFit.hpp"

#include <gtest/gtest.h>

using namespace zobolegs;
using Orientation = ClipPrintPageFit::Orientation;

namespace {

// A4 in points, 72 to the inch: 210 mm / 25.4 × 72 = 595.2756 and 297 mm / 25.4 × 72 = 841.8898.
constexpr double A4_WIDTH = 595.2756, A4_HEIGHT = 841.8898;

TEST(ClipPrintPageFitTest, AClipTurnsWhenItsShapeAndThePageDisagree) {
    struct Case {
        Orientation page;
        double width, height;
        bool turn;
    };
    // A square is the edge case: 500 × 500 stays as it is on a portrait page but turns on a
    // landscape one.
    const Case cases[] = {
        {Orientation::Portrait, 800, 600, true},  {Orientation::Portrait, 600, 800, false},
        {Orientation::Portrait, 500, 500, false}, {Orientation::Landscape, 500, 500, true},
        {Orientation::Landscape, 600, 800, true}, {Orientation::Landscape, 800, 600, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipPrintPageFit::needsTurn(c.page, c.width, c.height), c.turn)
            << c.width << " x " << c.height;
}

TEST(ClipPrintPageFitTest, TheFittedClipTakesThePagesWidthUnlessThatMakesItTooTall) {
    // At full page width, 600 × 300 becomes about 297.6 high and fits. The 300 × 500 clip would
    // become about 992.1 high, more than 841.9, so its height is limited to the page and its width
    // shrinks to about 505.1.
    const auto wide = ClipPrintPageFit::fittedSize(600, 300, A4_WIDTH, A4_HEIGHT);
    EXPECT_DOUBLE_EQ(wide.width, A4_WIDTH);
    EXPECT_DOUBLE_EQ(wide.height, 300 * A4_WIDTH / 600);
    const auto tall = ClipPrintPageFit::fittedSize(300, 500, A4_WIDTH, A4_HEIGHT);
    EXPECT_DOUBLE_EQ(tall.height, A4_HEIGHT);
    EXPECT_DOUBLE_EQ(tall.width, 300 * A4_HEIGHT / 500);
}

TEST(ClipPrintPageFitTest, AnUnturnedClipIsCentredWithTheFreeSpaceSharedEqually) {
    const runtime::Rect bounds{10, 20, 300, 500};
    const auto fitted = ClipPrintPageFit::fittedSize(300, 500, A4_WIDTH, A4_HEIGHT);
    const runtime::Rect area = ClipPrintPageFit::printArea(bounds, fitted, A4_WIDTH, A4_HEIGHT, 0);
    // The margin is in the clip's own units. The free width is 595.28 − 505.13 = 90.14 points,
    // half of it 45.07, and times 300 / 505.13 that is about 26.77, so the area runs from −16.77
    // to 336.77.
    const double margin = 300 / fitted.width * (A4_WIDTH - fitted.width) / 2;
    EXPECT_NEAR(area.x, 10 - margin, 1e-9);
    EXPECT_NEAR(area.right(), 310 + margin, 1e-9);
    EXPECT_DOUBLE_EQ(area.y, 20);
    EXPECT_DOUBLE_EQ(area.height, 500);
    EXPECT_NEAR(area.width / area.height, A4_WIDTH / A4_HEIGHT, 1e-9) << "the page's proportions";
    const double scale = ClipPrintPageFit::pageScale(area, 0, A4_WIDTH, A4_HEIGHT);
    EXPECT_NEAR(area.width * scale, A4_WIDTH, 1e-9);
    EXPECT_NEAR(area.height * scale, A4_HEIGHT, 1e-9);
}

TEST(ClipPrintPageFitTest, ATurnedClipIsCentredAlongThePageToo) {
    // 800 × 600 on a portrait page, turned: it lies 600 wide and 800 high, and its own x axis runs down
    // the page, so its own x takes the page's free height.
    const runtime::Rect bounds{0, 0, 800, 600};
    // The sizes are passed swapped, as the clip lies after the turn. At full width the fitted
    // height is about 793.7, leaving 48.2 points free, which gives a margin of about 24.29 clip
    // units at either end of the x axis.
    const auto fitted = ClipPrintPageFit::fittedSize(600, 800, A4_WIDTH, A4_HEIGHT);
    const runtime::Rect area = ClipPrintPageFit::printArea(bounds, fitted, A4_WIDTH, A4_HEIGHT, 90);
    const double margin = 800 / fitted.height * (A4_HEIGHT - fitted.height) / 2;
    EXPECT_NEAR(area.x, -margin, 1e-9);
    EXPECT_NEAR(area.width, 800 + 2 * margin, 1e-9);
    EXPECT_DOUBLE_EQ(area.y, 0);
    EXPECT_DOUBLE_EQ(area.height, 600);
    EXPECT_NEAR(area.height / area.width, A4_WIDTH / A4_HEIGHT, 1e-9)
        << "turned, it has the page's proportions";
    const double scale = ClipPrintPageFit::pageScale(area, 90, A4_WIDTH, A4_HEIGHT);
    EXPECT_NEAR(area.height * scale, A4_WIDTH, 1e-9);
    EXPECT_NEAR(area.width * scale, A4_HEIGHT, 1e-9);
}

} // namespace
