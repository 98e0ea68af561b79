#pragma once

#include "runtime/display/Stage.hpp"

#include <cstdint>
#include <memory>

namespace runtime {

// What the window draws the stage with, at the window's real drawable size.
class WindowCompositor {
public:
    virtual ~WindowCompositor() = default;

    // Draws the stage when the picture changed since the last drawing (or `force`); returns
    // whether it drew. Show the drawing with present().
    virtual bool render(const Stage& stage, bool force = false) = 0;
    virtual void present() = 0;
    // The next render() draws everything even when nothing changed (after an expose, a resize).
    virtual void invalidate() = 0;
    // Whether the next render() draws though the scene holds still (invalidated).
    virtual bool wantsFrame() const = 0;
    // Whether the last drawing took a picture from a raster of a nearby scale (mid-zoom, or a pulse):
    // it gets its exact raster once it has held still, or from the render() after drawExact().
    virtual bool approximated() const = 0;
    // The next render() builds the picture again, every leaf from its exact raster, though the scene
    // may hold still.
    virtual void drawExact() = 0;
    // Forgets what the renderer lost (its textures after a device reset).
    virtual void dropTextures() = 0;
    virtual std::uint64_t framesDrawn() const = 0;
};

class RasterCache;
class SdlWindow;

// The compositor for `window`: cairo on the window's own pixels where SDL draws in software, else
// SDL's renderer with textures.
std::unique_ptr<WindowCompositor> makeWindowCompositor(const SdlWindow& window,
                                                       std::shared_ptr<RasterCache> cache);

} // namespace runtime
