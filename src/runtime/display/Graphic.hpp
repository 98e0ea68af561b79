#pragma once

#include "runtime/display/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

// Colours are 0xRRGGBB; alpha is separate, 0..1.
using Color = std::uint32_t;

// One drawing step of vector art made by code (overlays, backdrops, lines).
struct DrawCommand {
    enum class Kind {
        LineStyle,
        BeginFill,
        EndFill,
        MoveTo,
        LineTo,
        CurveTo,
        Rect,
        RoundRect,
        Circle,
        Ellipse
    };
    Kind kind;
    // Coordinates or sizes, by kind: MoveTo/LineTo x y; CurveTo cx cy x y; Rect x y w h;
    // RoundRect x y w h radius; Circle cx cy r; Ellipse x y w h; LineStyle thickness; BeginFill none.
    double v[5] = {0, 0, 0, 0, 0};
    Color color = 0;
    double alpha = 1;
};

// Immutable vector art: an SVG document placed with its top-left at `svgOrigin`, or drawing
// commands, or both (SVG first). Shared between all instances of a symbol; renderers cache rasters
// by the graphic's identity and the device scale.
struct VectorGraphic {
    std::string svg;
    Point svgOrigin;
    std::vector<DrawCommand> commands;
    // Local bounds of everything drawn.
    Rect bounds;
};

using GraphicPtr = std::shared_ptr<const VectorGraphic>;

} // namespace runtime
