/*
 * Lays a text out with Pango and draws its glyph outlines through the caller's cairo context. A
 * TextLook is a snapshot of a field; the cache key, the painting, the measuring and the glyph
 * check work from it alone, with no state kept between calls. Painting, measuring and checking go
 * through makeLayout on a throwaway one-pixel context, so they agree on fonts, line breaks and
 * spacing. Pango aligns wrapped text inside its layout width, while paintText places unwrapped
 * text itself.
 */
#include "runtime/render/TextPainter.hpp"

#include "runtime/render/CairoHandles.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace runtime {
namespace {

// An empty font counts as Andika, and Andika is not listed twice: "" gives "Andika,DejaVu Sans",
// "Foo" gives "Foo,Andika,DejaVu Sans".
std::string familiesFor(const std::string& font) {
    std::string families = font.empty() ? std::string("Andika") : font;
    if (families != "Andika") families += ",Andika";
    return families + ",DejaVu Sans";
}

// The text the field shows: "\r" ends lines too; single-line fields keep their first line.
std::string shownText(const TextLook& look) {
    std::string text = look.text;
    // Comes before the cut below, so a single-line "ab\rcd" also stops at "ab".
    std::replace(text.begin(), text.end(), '\r', '\n');
    if (!look.multiline) {
        const auto end = text.find('\n');
        if (end != std::string::npos) text.resize(end);
    }
    return text;
}

GObjectHandle<PangoLayout> makeLayout(cairo_t* cr, const TextLook& look) {
    GObjectHandle<PangoLayout> layout(pango_cairo_create_layout(cr));
    PangoContext* context = pango_layout_get_context(layout.get());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Pango keeps its own copy of the options, so they can be destroyed right after.
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // The layout does not notice changes made to its context and must be told to lay out afresh.
    pango_layout_context_changed(layout.get());

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, familiesFor(look.format.font).c_str());
    // An absolute size is in Pango units, not points, so no screen resolution enters: 12 becomes
    // 12 * 1024 = 12288. Sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font, std::max(1.0, look.format.size) * PANGO_SCALE);
    pango_font_description_set_weight(font, look.format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    const std::string text = shownText(look);
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    // A box 100 wide leaves 96 between the gutters. The floor of 0 matters because Pango reads a
    // width of -1 as "do not wrap".
    const double inner = std::max(0.0, look.width - 2 * kTextGutter);
    PangoAlignment alignment = PANGO_ALIGN_LEFT;
    if (look.format.align == TextFormat::Align::Center) alignment = PANGO_ALIGN_CENTER;
    if (look.format.align == TextFormat::Align::Right) alignment = PANGO_ALIGN_RIGHT;
    if (look.wraps) {
        pango_layout_set_width(layout.get(), static_cast<int>(std::lround(inner * PANGO_SCALE)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout.get(), alignment);
    }
    return layout;
}

// A context in stage units (no device scale): text is laid out there, the same at every window size.
struct StageUnits {
    // Declared before `cr`, which is created from it and is destroyed first.
    SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)};
    CairoHandle cr{cairo_create(surface.get())};
};

// Uses the logical box, not the ink, so line height and spaces count even where no pixel is drawn.
Point layoutSize(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {double(logical.width) / PANGO_SCALE, double(logical.height) / PANGO_SCALE};
}

} // namespace

TextLook TextLook::of(const TextField& field) {
    TextLook look;
    look.text = field.text();
    look.format = field.format();
    look.width = field.boxWidth();
    look.height = field.boxHeight();
    look.wraps = field.multiline() || field.wordWrap();
    look.multiline = field.multiline();
    look.scrolledToBottom = field.scrolledToBottom();
    return look;
}

namespace {
// Asked for every text on the screen each frame it is drawn: no formatted printing.
template <class Number> void append(std::string& out, Number value) {
    // The shortest exact form of a double fits well within 32 characters, so the error code is not
    // read. Different values give different digits, which keeps the keys apart.
    char digits[32];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(digits, end);
}
} // namespace

// Each flag has a fixed place: bold, wrapping, multiline text not scrolled down gives "bwm-". The
// text goes last, so a '|' inside it cannot shift a later part. A new TextLook member that changes
// the pixels must be added here too.
std::string TextLook::key() const {
    std::string key;
    key.reserve(text.size() + format.font.size() + 64);
    key += format.font;
    key += '|';
    append(key, format.size);
    key += '|';
    append(key, format.color);
    key += '|';
    append(key, static_cast<int>(format.align));
    key += format.bold ? 'b' : '-';
    key += wraps ? 'w' : '-';
    key += multiline ? 'm' : '-';
    key += scrolledToBottom ? 's' : '-';
    key += '|';
    append(key, width);
    key += 'x';
    append(key, height);
    key += '|';
    key += text;
    return key;
}

void paintText(cairo_t* cr, const TextLook& look) {
    if (look.text.empty() || look.width <= 0 || look.height <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, look.width, look.height);
    cairo_clip(cr);
    // Laid out in stage units and drawn as outlines through the context's scale: at a scale that differs
    // across and down (a 16:9 window) the letters keep their spacing, as they would be stretched.
    const StageUnits units;
    auto layout = makeLayout(units.cr.get(), look);
    const Point size = layoutSize(layout.get());
    double x = kTextGutter, y = kTextGutter;
    // With a box 100 wide and text 40 wide, room is 56: centred text starts at 30, right-aligned
    // text at 58. Text wider than the box makes room negative, so it starts further left and the
    // clip cuts it.
    if (!look.wraps) {
        // One line, aligned in the box by hand (a layout width would make Pango wrap it).
        const double room = look.width - 2 * kTextGutter - size.x;
        if (look.format.align == TextFormat::Align::Center) x += room / 2;
        if (look.format.align == TextFormat::Align::Right) x += room;
    }
    // Text that fits stays at the top gutter; taller text moves up until its end meets the bottom
    // gutter. A height of 50 with text 80 high gives y = -32.
    if (look.scrolledToBottom) y = std::min(y, look.height - kTextGutter - size.y);
    const Color c = look.format.color;
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

// The box width counts where the look wraps; the box height has no effect.
Point measureText(const TextLook& look) {
    const StageUnits units;
    auto layout = makeLayout(units.cr.get(), look);
    return layoutSize(layout.get());
}

int missingGlyphs(const TextLook& look) {
    const StageUnits units;
    auto layout = makeLayout(units.cr.get(), look);
    return pango_layout_get_unknown_glyphs_count(layout.get());
}

} // namespace runtime
