#pragma once

#include "runtime/display/Graphic.hpp"
#include "runtime/render/CairoHandles.hpp"

#include <librsvg/rsvg.h>

#include <unordered_map>

namespace runtime {

// Parsed SVG documents of vector graphics, kept while their graphic lives, so that drawing the
// same art at another scale does not parse it again.
class SvgDocuments {
public:
    // The document of `graphic`'s SVG part, nullptr when it has none or it cannot be read (said
    // once through debugLog).
    RsvgHandle* documentOf(const GraphicPtr& graphic);
    // Forgets documents whose graphic is gone.
    void prune();
    std::size_t size() const { return documents_.size(); }

private:
    struct Entry {
        std::weak_ptr<const VectorGraphic> graphic;
        GObjectHandle<RsvgHandle> handle; // null: unreadable
        double width = 0, height = 0;
    };
    std::unordered_map<const VectorGraphic*, Entry> documents_;
    friend void paintGraphic(cairo_t*, const GraphicPtr&, SvgDocuments&);
};

// Draws `graphic` in the context's current user space (the graphic's local coordinates): the SVG
// with its top-left at svgOrigin, then the drawing commands (fills with the even-odd rule, round
// joins and caps; a thickness of 0 is a one-device-pixel hairline).
void paintGraphic(cairo_t* cr, const GraphicPtr& graphic, SvgDocuments& documents);

} // namespace runtime
