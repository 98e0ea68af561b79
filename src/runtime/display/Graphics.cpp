/*
 * Records drawing calls as commands on top of an optional base graphic and turns them into an
 * immutable VectorGraphic when asked. A change drops the published graphic and then notifies
 * onChange_; graphic() builds a new one on the next request and returns that same pointer until
 * something changes again. The bounds of the recorded commands come from commandBounds, which
 * replays them with a pen position and a line width.
 */
#include "runtime/display/Graphics.hpp"

#include <cmath>

namespace runtime {
namespace {
Rect pointRect(double x, double y) {
    return {x, y, 0, 0};
}

// Like Rect::united, but a zero-size rectangle (a point) still counts.
Rect grow(const Rect& into, const Rect& r, bool& any) {
    // The first rectangle is taken as it is; joining it with the initial one at 0, 0 would stretch
    // the bounds to the origin.
    if (!any) {
        any = true;
        return r;
    }
    const double l = std::min(into.x, r.x), t = std::min(into.y, r.y);
    return {l, t, std::max(into.right(), r.right()) - l, std::max(into.bottom(), r.bottom()) - t};
}

Rect inflate(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

double halfWidthOf(double thickness) {
    // The negated test also catches NaN. -1 means no line, while 0 gives 0.5 and 6 gives 3.
    if (!(thickness >= 0)) return -1;
    return std::max(thickness, 1.0) / 2; // a hairline is about one unit wide
}
} // namespace

// A line style applies to the commands after it, until the next one. With thickness 4, a move to
// 10, 10 and a line to 30, 10, both end points grow by 2 and the result is x 8, y 8, width 24,
// height 4.
Rect commandBounds(const std::vector<DrawCommand>& commands) {
    Rect out;
    bool any = false;
    double half = -1;
    double penX = 0, penY = 0;
    const auto add = [&](Rect r) { out = grow(out, half > 0 ? inflate(r, half) : r, any); };
    for (const auto& c : commands) {
        const double* v = c.v;
        switch (c.kind) {
        case DrawCommand::Kind::LineStyle:
            half = halfWidthOf(v[0]);
            break;
        case DrawCommand::Kind::BeginFill:
        case DrawCommand::Kind::EndFill:
            break;
        case DrawCommand::Kind::MoveTo:
            penX = v[0], penY = v[1];
            break;
        case DrawCommand::Kind::LineTo:
            // The start point is added here because MoveTo only moves the pen; a move with no line
            // after it does not enlarge the bounds.
            add(pointRect(penX, penY));
            add(pointRect(v[0], v[1]));
            penX = v[0], penY = v[1];
            break;
        case DrawCommand::Kind::CurveTo:
            // The control point bounds the curve (a little generously).
            add(pointRect(penX, penY));
            add(pointRect(v[0], v[1]));
            add(pointRect(v[2], v[3]));
            penX = v[2], penY = v[3];
            break;
        case DrawCommand::Kind::Rect:
        case DrawCommand::Kind::RoundRect:
        case DrawCommand::Kind::Ellipse:
            add({v[0], v[1], v[2], v[3]});
            break;
        case DrawCommand::Kind::Circle:
            add({v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2]});
            break;
        }
    }
    return out;
}

void Graphics::changed() {
    // Reset before the callback, so a listener that asks for graphic() at once gets the new state.
    published_.reset();
    if (onChange_) onChange_();
}

void Graphics::add(DrawCommand command) {
    commands_.push_back(command);
    changed();
}

void Graphics::lineStyle(double thickness, Color color, double alpha) {
    DrawCommand c{DrawCommand::Kind::LineStyle};
    // Infinity and NaN are stored as -1, which commandBounds reads as no line.
    c.v[0] = std::isfinite(thickness) ? thickness : -1;
    c.color = color, c.alpha = alpha;
    add(c);
}

void Graphics::beginFill(Color color, double alpha) {
    DrawCommand c{DrawCommand::Kind::BeginFill};
    c.color = color, c.alpha = alpha;
    add(c);
}

void Graphics::endFill() {
    add({DrawCommand::Kind::EndFill});
}

void Graphics::moveTo(double x, double y) {
    add({DrawCommand::Kind::MoveTo, {x, y}});
}

void Graphics::lineTo(double x, double y) {
    add({DrawCommand::Kind::LineTo, {x, y}});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    add({DrawCommand::Kind::CurveTo, {controlX, controlY, anchorX, anchorY}});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    add({DrawCommand::Kind::Rect, {x, y, width, height}});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth) {
    // The argument is the full width of the corner ellipse and the command holds a radius, so 20
    // is stored as 10.
    add({DrawCommand::Kind::RoundRect, {x, y, width, height, ellipseWidth / 2}});
}

void Graphics::drawCircle(double x, double y, double radius) {
    add({DrawCommand::Kind::Circle, {x, y, radius}});
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    add({DrawCommand::Kind::Ellipse, {x, y, width, height}});
}

void Graphics::clear() {
    if (!base_ && commands_.empty()) return;
    base_.reset();
    commands_.clear();
    changed();
}

void Graphics::setBase(GraphicPtr base) {
    // The same base still counts as a change when commands were drawn over it, since setting it
    // discards them.
    if (base == base_ && commands_.empty()) return;
    base_ = std::move(base);
    commands_.clear();
    changed();
}

bool Graphics::empty() const {
    return !base_ && commands_.empty();
}

GraphicPtr Graphics::graphic() const {
    // With nothing drawn this returns a null pointer.
    if (published_ || empty()) return published_;
    // A base without additions is passed on itself and not copied, so it keeps its identity and
    // rasters cached for it can be reused.
    if (commands_.empty()) return published_ = base_;
    auto g = std::make_shared<VectorGraphic>();
    if (base_) {
        g->svg = base_->svg;
        g->svgOrigin = base_->svgOrigin;
        g->commands = base_->commands;
    }
    // Appended after the base's own commands, so that new drawing lies above them.
    g->commands.insert(g->commands.end(), commands_.begin(), commands_.end());
    const Rect drawn = commandBounds(commands_);
    g->bounds = base_ ? base_->bounds.united(drawn) : drawn;
    published_ = std::move(g);
    return published_;
}

} // namespace runtime
