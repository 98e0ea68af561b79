#pragma once

#include <cairo.h>

namespace runtime {

// Closed shapes added to a cairo path as sub-paths; shared by hit tests and painting, so what is
// drawn is exactly what is hit.
void addEllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A corner radius of 0 or less gives a plain rectangle; it is held to half the shorter side.
void addRoundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

} // namespace runtime
