/*
 * Exercises text from a bare TextLook up to a whole stage. The first tests build looks with lookOf
 * and ask missingGlyphs and measureText about them. The spacing test paints one look with
 * paintText at two scales and compares which pixel columns received ink. The last test puts text
 * fields on a stage, renders it through the compositor and writes a PNG, checking only that the
 * file exists.
 */
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "runtime/render/TextPainter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace runtime {
namespace {

// The s and t here carry a comma below; the cedilla forms are separate code points and would not
// test the same glyphs.
const char* const kDiacritics = "ă â î ș ț Ă Â Î Ș Ț";

TextLook lookOf(std::string text, double size = 32, bool wraps = false, double width = 600) {
    TextLook look;
    look.text = std::move(text);
    look.format.size = size;
    look.width = width;
    look.height = 400;
    // Both flags move together, so a look from here either wraps at its width or stays a single
    // line.
    look.wraps = look.multiline = wraps;
    return look;
}

TEST(TextRender, EveryRomanianDiacriticHasAGlyph) {
    EXPECT_EQ(missingGlyphs(lookOf(kDiacritics)), 0);
    auto bold = lookOf("ȘȚĂÎÂ știință");
    bold.format.bold = true;
    EXPECT_EQ(missingGlyphs(bold), 0);
    // A font the machine lacks falls back to Andika, then DejaVu Sans.
    auto unknown = lookOf(kDiacritics);
    unknown.format.font = "No Such Font";
    EXPECT_EQ(missingGlyphs(unknown), 0);
}

TEST(TextRender, MultilineWrapsAtTheWidthSingleLineDoesNot) {
    const auto line = lookOf("Cât este ceasul acum, când soarele răsare?", 20, true, 200);
    const Point size = measureText(line);
    // The text area is the box less a gutter on each side, so a wrapped line must fit inside that
    // and not just inside 200.
    EXPECT_LE(size.x, 200 - 2 * kTextGutter);
    EXPECT_GT(size.y, 3 * 20); // three lines or more
    // Text, size and box are copied from the wrapped look, so wrapping is the only difference
    // between the two measurements.
    auto single = line;
    single.wraps = single.multiline = false;
    // The measured width is that of the text itself and is not cut to the 200 wide box.
    EXPECT_GT(measureText(single).x, 200);
    EXPECT_LT(measureText(single).y, 2 * 20); // one line
}

// Which pixel columns of a drawing of the text at that scale hold ink.
std::vector<bool> inkedColumns(const TextLook& look, double scaleX, double scaleY) {
    // Rounding up keeps the last, partly covered column and row of the scaled box on the surface.
    const int w = static_cast<int>(std::ceil(look.width * scaleX));
    const int h = static_cast<int>(std::ceil(look.height * scaleY));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scaleX, scaleY);
    paintText(cr, look);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(surface);
    std::vector<bool> columns(static_cast<std::size_t>(w), false);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows lie stride bytes apart, which may be more than w * 4. Byte 3 of a pixel is alpha on a
    // little-endian machine, and only values above 96 count, so faint antialiased edges do not
    // mark a column.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[y * stride + x * 4 + 3] > 96) columns[static_cast<std::size_t>(x)] = true;
    // The pixel memory belongs to the surface, so it is released only after the scan; the returned
    // columns are a separate copy.
    cairo_surface_destroy(surface);
    return columns;
}

// A 16:9 window stretches the stage more across than down: the text is the 4:3 drawing stretched, its
// letters as far apart as across a uniform scale, not pushed together.
TEST(TextRender, AScaleThatDiffersAcrossAndDownKeepsTheLetterSpacing) {
    auto look = lookOf("12:00 Ora unsprezece", 28, false, 330);
    look.height = 40;
    for (const auto& [across, down] : {std::pair{2.4, 1.8}, std::pair{1.6, 1.2}}) {
        const auto stretched = inkedColumns(look, across, down);
        // The reference uses the across scale in both directions. Its width in pixels then equals
        // that of the stretched drawing, and the columns can be compared one to one.
        const auto uniform = inkedColumns(look, across, across);
        ASSERT_EQ(stretched.size(), uniform.size());
        std::size_t differ = 0, inked = 0;
        for (std::size_t x = 0; x < uniform.size(); ++x) {
            differ += stretched[x] != uniform[x];
            inked += uniform[x];
        }
        // Two blank drawings would agree perfectly, so some ink is required first.
        EXPECT_GT(inked, 0u);
        // The allowance is two columns plus a fiftieth of the inked ones: with 400 inked columns,
        // up to 10 may differ.
        EXPECT_LE(differ, inked / 50 + 2) << across << " × " << down << ": the columns of ink moved";
    }
}

// Writes shots/text.png into the build folder for a person to look at.
TEST(TextRender, ShotOfRomanianText) {
    Runtime runtime{Runtime::TimeKind::Virtual, 1};
    auto& stage = runtime.stage();
    const struct {
        const char* text;
        double y, size;
        TextFormat::Align align;
        bool bold;
    } lines[] = {
        {kDiacritics, 20, 40, TextFormat::Align::Left, false},
        {"ȘTIȚI CÂT E CEASUL? Încă nu știu.", 90, 32, TextFormat::Align::Center, true},
        {"Mâine la ora țîfnoasă: ăâîșț ĂÂÎȘȚ", 150, 28, TextFormat::Align::Right, false},
    };
    for (const auto& l : lines) {
        auto field = TextField::create();
        field->setBoxSize(760, 60);
        field->setPosition(20, l.y);
        TextFormat format;
        format.size = l.size;
        format.align = l.align;
        format.bold = l.bold;
        format.color = 0x223366;
        field->setFormat(format);
        field->setText(l.text);
        stage.addChild(field);
    }
    auto wrapped = TextField::create();
    wrapped->setBoxSize(360, 200);
    wrapped->setPosition(20, 220);
    wrapped->setMultiline(true);
    wrapped->setFontSize(24);
    wrapped->setText("Acul mic arată ora, iar acul mare arată minutele.\nÎncearcă și tu!");
    stage.addChild(wrapped);
    CairoCompositor compositor;
    const auto image = compositor.renderStage(stage, 1200, 900);
    const auto folder = std::filesystem::path(TIKOLO_DATA_DIR).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    writePng(*image, (folder / "text.png").string());
    EXPECT_TRUE(std::filesystem::exists(folder / "text.png"));
}

} // namespace
} // namespace runtime
