/*
 * Draws a vector graphic with cairo: first its SVG document through librsvg, then its drawing
 * commands as paths. The paintGraphic overload that takes SvgDocuments reads the document if
 * needed and hands it to the other overload, which touches no cache. CommandPainter lives for one
 * run; it gathers geometry behind a moving pen and gives it to cairo when a fill or stroke is
 * flushed. SvgDocuments counts frames through prune(), so that has to be called once per frame for
 * the ages to mean anything.
 */
#include "runtime/render/VectorPainter.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/display/CairoPath.hpp"
#include "runtime/display/SvgDocument.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace runtime {
namespace {

// Takes red, green and blue from the low 24 bits and ignores higher ones; opacity comes from
// `alpha`, held to 0..1.
void setColor(cairo_t* cr, Color color, double alpha) {
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                          (color & 0xFF) / 255.0, std::clamp(alpha, 0.0, 1.0));
}

// One piece of path geometry, replayed into a cairo path.
struct PathOp {
    // The kind decides what `v` holds: a point for Move and Line, two control points and the end
    // for Cubic, corner and size for Rect and RoundRect (then the corner value), centre and radii
    // for Ellipse.
    enum class Kind { Move, Line, Cubic, Ellipse, RoundRect, Rect } kind;
    double v[6] = {0, 0, 0, 0, 0, 0};
};

// Adds to the current path without clearing it, so callers start a new path first.
void replay(cairo_t* cr, const std::vector<PathOp>& ops) {
    for (const auto& op : ops) {
        const double* v = op.v;
        switch (op.kind) {
        case PathOp::Kind::Move:
            cairo_move_to(cr, v[0], v[1]);
            break;
        case PathOp::Kind::Line:
            cairo_line_to(cr, v[0], v[1]);
            break;
        case PathOp::Kind::Cubic:
            cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        case PathOp::Kind::Rect:
            cairo_rectangle(cr, v[0], v[1], v[2], v[3]);
            break;
        case PathOp::Kind::Ellipse:
            addEllipsePath(cr, v[0], v[1], v[2], v[3]);
            break;
        case PathOp::Kind::RoundRect:
            addRoundRectPath(cr, v[0], v[1], v[2], v[3], v[4]);
            break;
        }
    }
}

// Runs the drawing commands: a fill collects geometry from beginFill to endFill (or the next
// beginFill); strokes collect geometry per line style and are drawn above the fill they belong to.
class CommandPainter {
public:
    explicit CommandPainter(cairo_t* cr) : cr_(cr) {}

    void run(const std::vector<DrawCommand>& commands) {
        for (const auto& c : commands)
            step(c);
        // Commands may stop with a fill or stroke still open. The fill is flushed first, so that
        // its outline lands above it.
        flushFill();
        flushStroke();
        drawPendingStrokes();
    }

private:
    struct LineStyle {
        double thickness = -1; // negative: no stroking
        Color color = 0;
        double alpha = 1;
    };
    struct Stroke {
        LineStyle style;
        std::vector<PathOp> ops;
    };

    void step(const DrawCommand& c) {
        const double* v = c.v;
        switch (c.kind) {
        case DrawCommand::Kind::LineStyle:
            // Must precede the change of line_: the geometry gathered so far belongs to the old
            // style.
            flushStroke();
            line_ = {v[0] >= 0 ? v[0] : -1, c.color, c.alpha};
            stroke_.clear();
            // Starts at the pen, so a LineTo straight after a style change joins on where the
            // drawing had got to.
            if (line_.thickness >= 0) stroke_.push_back({PathOp::Kind::Move, {penX_, penY_}});
            break;
        case DrawCommand::Kind::BeginFill:
            // A fill still open is painted first, so fills do not merge into one even-odd path.
            flushFill();
            filling_ = true;
            fillColor_ = c.color, fillAlpha_ = c.alpha;
            fill_.push_back({PathOp::Kind::Move, {penX_, penY_}});
            break;
        case DrawCommand::Kind::EndFill:
            flushFill();
            break;
        case DrawCommand::Kind::MoveTo:
            penX_ = v[0], penY_ = v[1];
            add({PathOp::Kind::Move, {penX_, penY_}});
            break;
        case DrawCommand::Kind::LineTo:
            penX_ = v[0], penY_ = v[1];
            add({PathOp::Kind::Line, {penX_, penY_}});
            break;
        case DrawCommand::Kind::CurveTo: {
            // Quadratic to cubic.
            const double x0 = penX_, y0 = penY_, cx = v[0], cy = v[1], x = v[2], y = v[3];
            // Each control point lies two thirds of the way from an end to the quadratic's control
            // point, which gives the identical curve. From (0,0) by (30,60) to (60,0), they are
            // (20,40) and (40,40).
            add({PathOp::Kind::Cubic,
                 {x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                  y + 2.0 / 3 * (cy - y), x, y}});
            penX_ = x, penY_ = y;
            break;
        }
        // This and the other closed shapes leave the pen where it was.
        case DrawCommand::Kind::Rect:
            add({PathOp::Kind::Rect, {v[0], v[1], v[2], v[3]}});
            break;
        case DrawCommand::Kind::RoundRect:
            add({PathOp::Kind::RoundRect, {v[0], v[1], v[2], v[3], v[4]}});
            break;
        case DrawCommand::Kind::Circle:
            add({PathOp::Kind::Ellipse, {v[0], v[1], v[2], v[2]}});
            break;
        case DrawCommand::Kind::Ellipse:
            // The command gives a box, the path wants centre and radii: box (10,20) sized 40 by 30
            // becomes centre (30,35), radii 20 and 15.
            add({PathOp::Kind::Ellipse, {v[0] + v[2] / 2, v[1] + v[3] / 2, v[2] / 2, v[3] / 2}});
            break;
        }
    }

    // One operation can feed both the fill and the stroke; with neither active it is dropped,
    // though the pen has still moved.
    void add(const PathOp& op) {
        if (filling_) fill_.push_back(op);
        if (line_.thickness >= 0) stroke_.push_back(op);
    }

    void flushFill() {
        if (filling_) {
            // Sets the outline aside before painting, so that drawPendingStrokes() below puts it
            // on top of the fill. With no fill open, the stroke being gathered simply continues.
            keepStroke();
            cairo_new_path(cr_);
            replay(cr_, fill_);
            setColor(cr_, fillColor_, fillAlpha_);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr_);
        }
        filling_ = false;
        fill_.clear();
        drawPendingStrokes();
    }

    // Sets the stroke collected so far aside, to be drawn once its fill is drawn.
    void keepStroke() {
        // Moves alone leave no mark, so such a stroke is not queued.
        const bool drawsSomething = std::any_of(
            stroke_.begin(), stroke_.end(), [](const PathOp& op) { return op.kind != PathOp::Kind::Move; });
        if (line_.thickness >= 0 && drawsSomething) pending_.push_back({line_, std::move(stroke_)});
        stroke_.clear();
        // The style stays in force, so the next piece carries on from the pen.
        if (line_.thickness >= 0) stroke_.push_back({PathOp::Kind::Move, {penX_, penY_}});
    }

    // Inside an open fill the stroke has to wait in pending_; drawn now, it would be covered when
    // the fill is painted.
    void flushStroke() {
        keepStroke();
        if (!filling_) drawPendingStrokes();
    }

    void drawPendingStrokes() {
        for (const auto& s : pending_) {
            cairo_new_path(cr_);
            replay(cr_, s.ops);
            double width = s.style.thickness;
            // Turns one device pixel into user units: at a scale of 2 the width is 0.5. The length
            // of both components is taken because a rotated context spreads the pixel over x and
            // y.
            if (width == 0) {
                double dx = 1, dy = 0;
                cairo_device_to_user_distance(cr_, &dx, &dy);
                width = std::hypot(dx, dy);
            }
            cairo_set_line_width(cr_, width);
            cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            setColor(cr_, s.style.color, s.style.alpha);
            cairo_stroke(cr_);
        }
        pending_.clear();
    }

    cairo_t* cr_;
    double penX_ = 0, penY_ = 0;
    bool filling_ = false;
    Color fillColor_ = 0;
    double fillAlpha_ = 1;
    std::vector<PathOp> fill_;
    LineStyle line_;
    std::vector<PathOp> stroke_;
    std::vector<Stroke> pending_;
};

} // namespace

RsvgHandle* SvgDocuments::documentOf(const GraphicPtr& graphic) {
    if (!graphic || graphic->svg.empty()) return nullptr;
    if (const SvgDocument* known = find(graphic)) return known->handle.get();
    auto& entry = documents_[graphic.get()];
    // Stored even when reading failed, so an unreadable SVG is not read again on every draw. It
    // also replaces an entry left by a dead graphic at the same address.
    entry = Entry{graphic, readSvgDocument(*graphic, "SvgDocuments"), frame_};
    return entry.document.handle.get();
}

// An address can be reused after a graphic dies, so the weak pointer must still lead to this very
// graphic. A hit counts as use and postpones pruning.
const SvgDocument* SvgDocuments::find(const GraphicPtr& graphic) {
    const auto found = documents_.find(graphic.get());
    if (found == documents_.end() || found->second.graphic.lock() != graphic) return nullptr;
    found->second.lastUsedFrame = frame_;
    return &found->second.document;
}

// A document last used in frame 10 with keepFrames 50 goes when prune() runs in frame 60. The
// counter advances last, so everything used between two calls shares one frame number.
void SvgDocuments::prune(int keepFrames) {
    std::erase_if(documents_, [&](const auto& entry) {
        return entry.second.graphic.expired() || entry.second.lastUsedFrame + keepFrames <= frame_;
    });
    ++frame_;
}

void paintGraphic(cairo_t* cr, const GraphicPtr& graphic, SvgDocuments& documents) {
    if (!graphic) return;
    // Called for its effect of reading the document into the cache; find() then returns the whole
    // entry, with the size the viewport needs, or nullptr if there is no SVG.
    documents.documentOf(graphic);
    paintGraphic(cr, graphic, documents.find(graphic));
}

void paintGraphic(cairo_t* cr, const GraphicPtr& graphic, const SvgDocument* document) {
    if (!graphic) return;
    cairo_save(cr);
    if (document && document->handle) {
        // The viewport has the document's own size, so any scaling comes from the context's
        // transform.
        const RsvgRectangle viewport{graphic->svgOrigin.x, graphic->svgOrigin.y, document->width,
                                     document->height};
        GError* error = nullptr;
        // A failed render only frees its error; the drawing commands are still painted.
        if (!rsvg_handle_render_document(document->handle.get(), cr, &viewport, &error) && error)
            g_error_free(error);
    }
    if (!graphic->commands.empty()) CommandPainter(cr).run(graphic->commands);
    cairo_restore(cr);
}

} // namespace runtime
