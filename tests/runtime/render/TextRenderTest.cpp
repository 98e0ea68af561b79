#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/render/CairoCompositor.hpp"
#include "runtime/render/TextPainter.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace runtime {
namespace {

const char* const kDiacritics = "ă â î ș ț Ă Â Î Ș Ț";

TextLook lookOf(std::string text, double size = 32, bool wraps = false, double width = 600) {
    TextLook look;
    look.text = std::move(text);
    look.format.size = size;
    look.width = width;
    look.height = 400;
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
    EXPECT_LE(size.x, 200 - 2 * kTextGutter);
    EXPECT_GT(size.y, 3 * 20); // three lines or more
    auto single = line;
    single.wraps = single.multiline = false;
    EXPECT_GT(measureText(single).x, 200);
    EXPECT_LT(measureText(single).y, 2 * 20); // one line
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
