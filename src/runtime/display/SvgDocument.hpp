#pragma once

#include "runtime/display/Graphic.hpp"
#include "runtime/render/CairoHandles.hpp"

#include <librsvg/rsvg.h>

#include <string>
#include <string_view>

namespace runtime {

// The SVG document of vector art and the size it is drawn at, placed at the graphic's svgOrigin. The
// drawing and the hit test both read the art through here, so they agree on where it is.
struct SvgDocument {
    GObjectHandle<RsvgHandle> handle; // null: unreadable
    double width = 0, height = 0;
};

// The document's own size, else the graphic's bounds from the SVG's origin to their right and bottom
// edges. Unreadable art is told in a debug line that starts with `who`.
SvgDocument readSvgDocument(const VectorGraphic& graphic, std::string_view who);
// The same without the debug line (for a thread other than the game's): why the art is unreadable
// is left in `problem`.
SvgDocument parseSvgDocument(const VectorGraphic& graphic, std::string& problem);

} // namespace runtime
