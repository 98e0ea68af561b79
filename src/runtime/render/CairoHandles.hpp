/*
 * Gives cairo surfaces, cairo contexts and GObjects unique_ptr handles whose deleters drop one
 * reference, so an object shared elsewhere lives on.
 */
#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>

namespace runtime {

// Owning handles of the C objects the renderer uses.
struct CairoSurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
// Takes void* so that one deleter serves whatever GObject type the handle names.
struct GObjectFree {
    void operator()(void* object) const { g_object_unref(object); }
};

using SurfaceHandle = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;
using CairoHandle = std::unique_ptr<cairo_t, CairoFree>;
template <class T> using GObjectHandle = std::unique_ptr<T, GObjectFree>;

} // namespace runtime
