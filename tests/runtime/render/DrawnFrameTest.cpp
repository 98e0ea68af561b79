#include "runtime/render/DrawnFrame.hpp"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(DrawnFrame, ChangedPlacesStayApartUnlessJoiningThemCostsLittle) {
    const auto backdrop = std::make_shared<BitmapData>(1000, 700, 0xFF336699);
    const auto dot = std::make_shared<BitmapData>(10, 10, 0xFF000000);
    const auto placedAt = [&](const std::vector<std::pair<double, double>>& spots) {
        DisplayList items{at(backdrop, 0, 0)};
        for (const auto& [x, y] : spots)
            items.push_back(at(dot, x, y));
        return items;
    };
    const auto totalPixels = [](const std::vector<PixelArea>& areas) {
        long long n = 0;
        for (const auto& a : areas)
            n += a.pixels();
        return n;
    };
    const struct {
        const char* what;
        std::vector<std::pair<double, double>> before, after;
        std::size_t rectangles;
    } cases[] = {
        {"two far corners", {{10, 10}, {900, 600}}, {{20, 10}, {900, 610}}, 2},
        {"a picture and its close neighbour", {{100, 100}, {115, 100}}, {{100, 105}, {115, 105}}, 1},
        {"three far places", {{10, 10}, {500, 300}, {900, 600}}, {{10, 20}, {500, 310}, {900, 610}}, 3},
    };
    for (const auto& c : cases) {
        DrawnFrame drawn;
        drawn.remember(placedAt(c.before));
        const auto areas = drawn.changedAreas(placedAt(c.after), 1000, 700);
        EXPECT_EQ(areas.size(), c.rectangles) << c.what;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(overlaps(areas[i], areas[j])) << c.what;
        // Each changed place is covered, and far less than the box around all of them is drawn.
        EXPECT_LT(totalPixels(areas), 1000 * 700 / 50) << c.what;
        EXPECT_EQ(drawn.changedArea(placedAt(c.after), 1000, 700).pixels() >= totalPixels(areas), true)
            << c.what;
    }

    // Many places: joined down to the most asked for, still covering every change.
    std::vector<std::pair<double, double>> before, after;
    for (int i = 0; i < 20; ++i)
        before.push_back({i * 48.0, (i % 5) * 130.0}), after.push_back({i * 48.0 + 4, (i % 5) * 130.0});
    DrawnFrame drawn;
    drawn.remember(placedAt(before));
    const auto areas = drawn.changedAreas(placedAt(after), 1000, 700, 4);
    EXPECT_LE(areas.size(), 4u);
    for (const auto& [x, y] : after) {
        const PixelArea spot{int(x), int(y), 10, 10};
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                [&](const PixelArea& a) {
                                    return a.x <= spot.x && a.y <= spot.y &&
                                           a.x + a.width >= spot.x + spot.width &&
                                           a.y + a.height >= spot.y + spot.height;
                                }))
            << x << "," << y;
    }
}

// A picture that comes or goes in the middle of the list shifts every picture above it by one
// place: only its own place is drawn again, not theirs.
TEST(DrawnFrame, APictureComingOrGoingRedrawsOnlyItsOwnPlace) {
    const auto backdrop = std::make_shared<BitmapData>(1000, 700, 0xFF336699);
    const auto dot = std::make_shared<BitmapData>(10, 10, 0xFF000000);
    const auto letter = std::make_shared<BitmapData>(20, 20, 0xFF3D3B8E);
    DisplayList without{at(backdrop, 0, 0)};
    for (int i = 0; i < 100; ++i)
        without.push_back(at(dot, 10 + (i % 10) * 90, 10 + (i / 10) * 60));
    DisplayList with = without;
    with.insert(with.begin() + 40, at(letter, 500, 300));

    const struct {
        const char* what;
        const DisplayList& before;
        const DisplayList& after;
    } cases[] = {{"a letter comes", without, with}, {"a letter goes", with, without}};
    for (const auto& c : cases) {
        DrawnFrame drawn;
        drawn.remember(c.before);
        const PixelArea area = drawn.changedArea(c.after, 1000, 700);
        EXPECT_EQ(area.x, 499) << c.what;
        EXPECT_EQ(area.y, 299) << c.what;
        EXPECT_EQ(area.width, 22) << c.what;
        EXPECT_EQ(area.height, 22) << c.what;
    }
}

} // namespace
} // namespace runtime
