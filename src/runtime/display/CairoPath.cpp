/*
 * Appends closed ellipses and rounded rectangles to the current cairo path, leaving stroke and
 * fill to the caller.
 */
#include "runtime/display/CairoPath.hpp"

#include <algorithm>
#include <numbers>

namespace runtime {

void addEllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without this, cairo_arc would join the current point to the arc's start with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // The path keeps its shape, while a later stroke gets an unscaled pen.
    cairo_restore(cr);
}

void addRoundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // With w 100, h 20 and radius 30, r is 10.
    const double r = std::min({radius, w / 2, h / 2});
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    constexpr double q = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr);
}

} // namespace runtime
