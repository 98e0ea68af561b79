/*
 * Decides whether a point lies on what a graphic actually draws. graphicCovers asks the SVG part
 * first and the drawing commands second, and one hit is enough. SVG art is rendered once into a
 * small alpha mask that later points look up, while commands are replayed into cairo paths on each
 * call and tested geometrically, with nothing kept between calls. Both tests take the point in the
 * graphic's local coordinates.
 */
#include "runtime/display/HitGeometry.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/display/CairoPath.hpp"
#include "runtime/display/SvgDocument.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace runtime {
namespace {
// Longest side of an SVG hit mask, in mask pixels.
constexpr double kMaskSide = 256;

// A context used for its path geometry alone. cairo_in_fill and cairo_in_stroke ignore the surface
// size, so one pixel is enough. The surface is declared first because cr is created from it.
struct CairoContext {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    CairoContext() { cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD); }
    ~CairoContext() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // A copy would destroy the same cairo objects twice.
    CairoContext(const CairoContext&) = delete;
    CairoContext& operator=(const CairoContext&) = delete;
};

// Adds a closed primitive (rect, round rect, circle, ellipse) to the path; false for other kinds.
bool addPrimitive(cairo_t* cr, const DrawCommand& c) {
    const double* v = c.v;
    switch (c.kind) {
    case DrawCommand::Kind::Rect:
        cairo_rectangle(cr, v[0], v[1], v[2], v[3]);
        return true;
    case DrawCommand::Kind::RoundRect:
        addRoundRectPath(cr, v[0], v[1], v[2], v[3], v[4]);
        return true;
    case DrawCommand::Kind::Circle:
        addEllipsePath(cr, v[0], v[1], v[2], v[2]);
        return true;
    case DrawCommand::Kind::Ellipse:
        // The command holds the ellipse's box, the path helper wants centre and radii: {10, 20,
        // 40, 30} becomes centre (30, 35) with radii 20 and 15.
        addEllipsePath(cr, v[0] + v[2] / 2, v[1] + v[3] / 2, v[2] / 2, v[3] / 2);
        return true;
    default:
        return false;
    }
}

// Cairo has only cubic curves. Each cubic control point lies two thirds of the way from an end
// point to the quadratic one: for 0, 3, 6 on one axis they are 2 and 4, which gives the identical
// curve.
void addQuadratic(cairo_t* cr, double x0, double y0, double cx, double cy, double x, double y) {
    cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                   y + 2.0 / 3 * (cy - y), x, y);
}

// Replays drawing commands the way they are drawn (fills between beginFill and endFill,
// even-odd; strokes of each segment with the line style in force) and tests the point.
bool commandsCover(const std::vector<DrawCommand>& commands, Point p) {
    // Two contexts, because a fill path grows over many commands while a stroke path is tested and
    // emptied after each one.
    CairoContext fill, stroke;
    bool filling = false;
    double lineWidth = -1;
    double penX = 0, penY = 0;
    // Empties the path even when no fill is open, so the next fill starts from nothing. Cairo
    // closes open subpaths for this test.
    const auto fillHit = [&] {
        const bool hit = filling && cairo_in_fill(fill.cr, p.x, p.y);
        cairo_new_path(fill.cr);
        return hit;
    };
    const auto strokeHit = [&] {
        cairo_set_line_width(stroke.cr, lineWidth);
        const bool hit = cairo_in_stroke(stroke.cr, p.x, p.y);
        cairo_new_path(stroke.cr);
        return hit;
    };
    for (const auto& c : commands) {
        const double* v = c.v;
        switch (c.kind) {
        case DrawCommand::Kind::LineStyle:
            // A hairline is tested as one unit wide, as are widths below 1. NaN fails the
            // comparison and so ends stroking, like a negative value.
            lineWidth = v[0] >= 0 ? std::max(v[0], 1.0) : -1;
            break;
        case DrawCommand::Kind::BeginFill:
            if (fillHit()) return true;
            filling = true;
            // A fill may begin without a moveTo, so its outline starts at the current pen
            // position.
            cairo_move_to(fill.cr, penX, penY);
            break;
        case DrawCommand::Kind::EndFill:
            if (fillHit()) return true;
            filling = false;
            break;
        case DrawCommand::Kind::MoveTo:
            penX = v[0], penY = v[1];
            if (filling) cairo_move_to(fill.cr, penX, penY);
            break;
        case DrawCommand::Kind::LineTo:
            if (filling) cairo_line_to(fill.cr, v[0], v[1]);
            if (lineWidth > 0) {
                // strokeHit left the path empty, so each segment has to start at the pen again.
                cairo_move_to(stroke.cr, penX, penY);
                cairo_line_to(stroke.cr, v[0], v[1]);
                if (strokeHit()) return true;
            }
            penX = v[0], penY = v[1];
            break;
        case DrawCommand::Kind::CurveTo:
            if (filling) addQuadratic(fill.cr, penX, penY, v[0], v[1], v[2], v[3]);
            if (lineWidth > 0) {
                cairo_move_to(stroke.cr, penX, penY);
                addQuadratic(stroke.cr, penX, penY, v[0], v[1], v[2], v[3]);
                if (strokeHit()) return true;
            }
            penX = v[2], penY = v[3];
            break;
        default:
            if (filling) addPrimitive(fill.cr, c);
            if (lineWidth > 0) {
                addPrimitive(stroke.cr, c);
                if (strokeHit()) return true;
            }
            break;
        }
    }
    // A fill that no endFill closed still counts.
    return fillHit();
}
} // namespace

// One rasterised SVG: width * height alpha bytes, row by row without padding. With the default
// size of 0 by 0 it covers no point.
struct HitMaskCache::Mask {
    std::weak_ptr<const VectorGraphic> graphic;
    Point origin;
    double scale = 1;
    int width = 0, height = 0;
    std::vector<unsigned char> alpha;

    bool covers(Point p) const {
        // floor rather than a plain cast, which would round -0.3 to 0 and count a point just
        // outside the left or top edge.
        const int px = static_cast<int>(std::floor((p.x - origin.x) * scale));
        const int py = static_cast<int>(std::floor((p.y - origin.y) * scale));
        if (px < 0 || py < 0 || px >= width || py >= height) return false;
        return alpha[std::size_t(py) * width + px] != 0;
    }
};

// Defined here, where Mask is complete, as the unique_ptr in the map needs that to destroy it.
HitMaskCache::HitMaskCache() = default;
HitMaskCache::~HitMaskCache() = default;

bool HitMaskCache::svgCovers(const GraphicPtr& graphic, Point local) {
    if (!graphic || graphic->svg.empty()) return false;
    const auto found = masks_.find(graphic.get());
    // The key is a bare address, which a new graphic can get after the old one is freed. The weak
    // pointer tells a real match from such a reuse.
    if (found != masks_.end() && found->second->graphic.lock() == graphic)
        return found->second->covers(local);
    if (masks_.size() >= pruneAt_) {
        std::erase_if(masks_, [](const auto& entry) { return entry.second->graphic.expired(); });
        // The limit grows with the survivors (50 give 100, 10 give 64), so a cache full of live
        // graphics is not scanned on every miss.
        pruneAt_ = std::max<std::size_t>(64, masks_.size() * 2);
    }
    // Either a new entry or the stale one of a dead graphic at the same address, which is replaced
    // below.
    auto& slot = masks_[graphic.get()];
    {
        auto mask = std::make_unique<Mask>();
        mask->graphic = graphic;
        mask->origin = graphic->svgOrigin;
        const SvgDocument document = readSvgDocument(*graphic, "HitMaskCache");
        // Without a handle or a positive size the mask stays empty but is cached all the same, so
        // the document is not read again for each point.
        if (RsvgHandle* handle = document.handle.get()) {
            const double w = document.width, h = document.height;
            if (w > 0 && h > 0) {
                // Shrinks but never enlarges: 1024 by 512 gets scale 0.25 and a 256 by 128 mask,
                // 100 by 50 keeps scale 1.
                mask->scale = std::min(1.0, kMaskSide / std::max(w, h));
                // Rounded up and at least 1, so very thin art keeps a row or column of pixels.
                mask->width = std::max(1, static_cast<int>(std::ceil(w * mask->scale)));
                mask->height = std::max(1, static_cast<int>(std::ceil(h * mask->scale)));
                cairo_surface_t* surface =
                    cairo_image_surface_create(CAIRO_FORMAT_A8, mask->width, mask->height);
                cairo_t* cr = cairo_create(surface);
                cairo_scale(cr, mask->scale, mask->scale);
                // In document units, since the context already carries the scale.
                const RsvgRectangle viewport{0, 0, w, h};
                rsvg_handle_render_document(handle, cr, &viewport, nullptr);
                cairo_destroy(cr);
                cairo_surface_flush(surface);
                const unsigned char* data = cairo_image_surface_get_data(surface);
                // Cairo may pad its rows, so the stride can exceed the width; the copy drops the
                // padding that covers() does not expect.
                const int stride = cairo_image_surface_get_stride(surface);
                mask->alpha.resize(std::size_t(mask->width) * mask->height);
                for (int y = 0; y < mask->height; ++y)
                    for (int x = 0; x < mask->width; ++x)
                        mask->alpha[std::size_t(y) * mask->width + x] = data[y * stride + x];
                cairo_surface_destroy(surface);
            }
        }
        slot = std::move(mask);
    }
    return slot->covers(local);
}

bool graphicCovers(const GraphicPtr& graphic, Point local, HitMaskCache& cache) {
    if (!graphic) return false;
    if (!graphic->svg.empty() && cache.svgCovers(graphic, local)) return true;
    return !graphic->commands.empty() && commandsCover(graphic->commands, local);
}

} // namespace runtime
