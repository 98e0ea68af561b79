#pragma once

#include "runtime/display/Geometry.hpp"

namespace zobolegs {

// The page maths of printing one clip on one page. Sizes of the page are in points; sizes of the clip
// in its parent's coordinates; bounds and areas in the clip's own coordinates.
struct ClipPrintPageFit {
    enum class Orientation { Portrait, Landscape };

    // Whether the clip takes a quarter turn: when its shape and the page's orientation disagree (a square
    // clip counts as tall).
    static bool needsTurn(Orientation page, double width, double height);

    // The clip's size on the page, its proportions kept: as wide as the page, or, when that is too tall,
    // as high as the page.
    struct Size {
        double width = 0, height = 0;
    };
    static Size fittedSize(double width, double height, double pageWidth, double pageHeight);

    // The clip's own bounds widened by the margins the fitted clip leaves on the page, half on each side,
    // so that the area has the page's proportions with the clip in its middle. `rotation` (degrees, the
    // turn included) tells which of the clip's own axes runs along the page's width.
    static runtime::Rect printArea(const runtime::Rect& ownBounds, const Size& fitted, double pageWidth,
                                   double pageHeight, double rotation);

    // The one scale, for both axes, at which `area` under `rotation` fills the page: the page's width,
    // or its height where the width would make it too tall.
    static double pageScale(const runtime::Rect& area, double rotation, double pageWidth, double pageHeight);

    // Whether a clip under `rotation` lies across: its own x axis closer to the page's vertical.
    static bool lengthwise(double rotation);
};

} // namespace zobolegs
