#pragma once

#include "runtime/display/Graphic.hpp"
#include "runtime/display/SvgDocument.hpp"
#include "runtime/render/CairoHandles.hpp"

#include <librsvg/rsvg.h>

#include <cstdint>
#include <unordered_map>

namespace runtime {

// Parsed SVG documents of vector graphics, so that drawing the same art at another scale soon after
// does not parse it again. A document goes with its graphic, or once it has not been drawn for
// `keepFrames` frames: the graphics of a screen's file live for the whole run.
class SvgDocuments {
public:
    // The document of `graphic`'s SVG part, nullptr when it has none or it cannot be read (said
    // once through debugLog).
    RsvgHandle* documentOf(const GraphicPtr& graphic);
    // The document already read for `graphic`, nullptr when none is.
    const SvgDocument* find(const GraphicPtr& graphic);
    // Ends a frame: forgets documents whose graphic is gone or that were not drawn for keepFrames.
    void prune(int keepFrames = 50);
    std::size_t size() const { return documents_.size(); }

private:
    struct Entry {
        std::weak_ptr<const VectorGraphic> graphic;
        SvgDocument document;
        std::uint64_t lastUsedFrame = 0;
    };
    std::unordered_map<const VectorGraphic*, Entry> documents_;
    std::uint64_t frame_ = 1;
};

// Draws `graphic` in the context's current user space (the graphic's local coordinates): the SVG
// with its top-left at svgOrigin, then the drawing commands (fills with the even-odd rule, round
// joins and caps; a thickness of 0 is a one-device-pixel hairline).
void paintGraphic(cairo_t* cr, const GraphicPtr& graphic, SvgDocuments& documents);
// The same with the graphic's document given (nullptr: no SVG part, or unreadable). A document is
// drawn by one thread at a time; different documents may be drawn on different threads at once.
void paintGraphic(cairo_t* cr, const GraphicPtr& graphic, const SvgDocument* document);

} // namespace runtime
