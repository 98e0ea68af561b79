/*
 * Loads fixture pictures through readImageFile and checks their dimensions and single pixels,
 * whose packed ARGB words are split into channels for comparison. The error path is covered by one
 * file that exists but holds no picture and one path with no file behind it; both must raise
 * runtime::Error.
 */
#include "runtime/render/ImageFile.hpp"
#include "runtime/core/Error.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Shift 24 gives alpha, 16 red, 8 green and 0 blue: 0xFF70C7F5 at shift 8 yields 0xC7.
int channel(std::uint32_t argb, int shift) {
    return int((argb >> shift) & 0xFF);
}

TEST(ImageFile, ReadsJpegAndPngIntoPremultipliedPixels) {
    const auto jpeg = runtime::readImageFile(std::string(TIKOLO_FIXTURES_DIR) + "/images/orange-8x4.jpg");
    ASSERT_EQ(jpeg.width, 8);
    ASSERT_EQ(jpeg.height, 4);
    const auto p = jpeg.at(3, 2);
    EXPECT_EQ(channel(p, 24), 255);
    EXPECT_NEAR(channel(p, 16), 255, 4); // JPEG is lossy: close, not exact
    EXPECT_NEAR(channel(p, 8), 128, 4);
    EXPECT_NEAR(channel(p, 0), 0, 4);

    const auto png = runtime::readImageFile(std::string(TIKOLO_FIXTURES_DIR) + "/images/blue-half-6x3.png");
    ASSERT_EQ(png.width, 6);
    const auto q = png.at(5, 2);
    EXPECT_NEAR(channel(q, 24), 128, 1);
    // Without premultiplication this would read 255.
    EXPECT_NEAR(channel(q, 0), 128, 1); // blue at half alpha, premultiplied
    EXPECT_EQ(channel(q, 16), 0);
}

TEST(ImageFile, AFileThatIsNoPictureRaisesAnErrorNamingIt) {
    const std::string notAPicture = std::string(TIKOLO_FIXTURES_DIR) + "/scenes/clock_scene.anim";
    for (const std::string& path : {notAPicture, std::string("/nonexistent/picture.jpg")}) {
        try {
            runtime::readImageFile(path);
            FAIL() << path;
        } catch (const runtime::Error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

} // namespace
