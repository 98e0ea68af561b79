#include "reusables/ZoboLegs/utils/ClipPrintPageFit.hpp"

#include <cmath>
#include <numbers>

namespace zobolegs {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The extent of `area` in the parent's coordinates under `rotation` at scale 1.
ClipPrintPageFit::Size rotatedExtent(const runtime::Rect& area, double rotation) {
    const double c = std::abs(std::cos(radians(rotation))), s = std::abs(std::sin(radians(rotation)));
    return {c * area.width + s * area.height, s * area.width + c * area.height};
}

} // namespace

bool ClipPrintPageFit::needsTurn(Orientation page, double width, double height) {
    const bool wide = width > height;
    return page == Orientation::Portrait ? wide : !wide;
}

ClipPrintPageFit::Size ClipPrintPageFit::fittedSize(double width, double height, double pageWidth,
                                                    double pageHeight) {
    Size fitted{pageWidth, height * pageWidth / width};
    if (fitted.height > pageHeight) fitted = {width * pageHeight / height, pageHeight};
    return fitted;
}

bool ClipPrintPageFit::lengthwise(double rotation) {
    return std::abs(std::sin(radians(rotation))) > std::abs(std::cos(radians(rotation)));
}

runtime::Rect ClipPrintPageFit::printArea(const runtime::Rect& ownBounds, const Size& fitted,
                                          double pageWidth, double pageHeight, double rotation) {
    // A turned clip's own x axis runs down the page, so it pairs with the page's height. Pairing it with
    // the width instead would centre a turned clip in the wrong direction.
    const bool across = lengthwise(rotation);
    const double alongX = across ? fitted.height : fitted.width;
    const double alongY = across ? fitted.width : fitted.height;
    const double freeX = across ? pageHeight - fitted.height : pageWidth - fitted.width;
    const double freeY = across ? pageWidth - fitted.width : pageHeight - fitted.height;
    const double marginX = ownBounds.width / alongX * freeX / 2;
    const double marginY = ownBounds.height / alongY * freeY / 2;
    return {ownBounds.x - marginX, ownBounds.y - marginY, ownBounds.width + 2 * marginX,
            ownBounds.height + 2 * marginY};
}

double ClipPrintPageFit::pageScale(const runtime::Rect& area, double rotation, double pageWidth,
                                   double pageHeight) {
    const Size extent = rotatedExtent(area, rotation);
    double scale = pageWidth / extent.width;
    if (extent.height * scale > pageHeight) scale = pageHeight / extent.height;
    return scale;
}

} // namespace zobolegs
