/*
 * Parses a graphic's SVG bytes with librsvg and settles the size it is drawn at; one entry point
 * logs a failure, the other only reports it.
 */
#include "runtime/display/SvgDocument.hpp"

#include "runtime/core/Log.hpp"

#include <string>

namespace runtime {

SvgDocument readSvgDocument(const VectorGraphic& graphic, std::string_view who) {
    std::string problem;
    SvgDocument document = parseSvgDocument(graphic, problem);
    if (!problem.empty()) debugLog(std::string(who) + " : unreadable SVG art (" + problem + ").");
    return document;
}

// `problem` is written only on failure, so pass it in empty. A failed parse returns a null handle
// and zero size.
SvgDocument parseSvgDocument(const VectorGraphic& graphic, std::string& problem) {
    SvgDocument document;
    GError* error = nullptr;
    document.handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(graphic.svg.data()),
                                                    graphic.svg.size(), &error));
    if (!document.handle) {
        problem = error ? error->message : "?";
        if (error) g_error_free(error);
        return document;
    }
    double w = 0, h = 0;
    // Without a usable pixel size, the size runs from the SVG origin to the far edges of the
    // bounds: origin x -10 and right edge 90 give width 100.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.handle.get(), &w, &h) || w <= 0 || h <= 0)
        w = graphic.bounds.right() - graphic.svgOrigin.x, h = graphic.bounds.bottom() - graphic.svgOrigin.y;
    document.width = w, document.height = h;
    return document;
}

} // namespace runtime
