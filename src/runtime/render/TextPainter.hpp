#pragma once

#include "runtime/display/Geometry.hpp"
#include "runtime/display/TextField.hpp"

#include <cairo.h>

#include <string>

namespace runtime {

// Everything that decides how a text field's text looks, taken from the field once.
struct TextLook {
    std::string text;
    TextFormat format;
    double width = 0, height = 0;
    bool wraps = false;     // multiline or word wrap: wrap at the width, break at line ends
    bool multiline = false; // line ends start new lines (single-line fields show the first line)
    bool scrolledToBottom = false;

    static TextLook of(const TextField& field);
    // Equal keys draw the same pixels; rasters are cached by it.
    std::string key() const;
    bool operator==(const TextLook&) const = default;
};

// Text boxes keep a gutter of this many units on every side, as authoring tools lay text out.
inline constexpr double kTextGutter = 2;

// Draws the text in the context's user space (the field's local coordinates): the font family
// list is the format's font, then Andika, then DejaVu Sans; size in units; clipped to the box.
// The text is laid out in stage units (metrics not hinted) and its outlines are scaled by the context,
// so a field wraps the same and keeps its letter spacing at every window size and shape.
void paintText(cairo_t* cr, const TextLook& look);

// The size of the laid-out text (without gutters), for tests and measuring.
Point measureText(const TextLook& look);
// How many characters of the text no font of the family list has a glyph for.
int missingGlyphs(const TextLook& look);

} // namespace runtime
