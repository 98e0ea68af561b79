#pragma once

#include "runtime/display/Bitmap.hpp"

#include <SDL.h>

#include <string>

namespace runtime {

// The program's one window and its renderer: titled "ZoboTap - Tikolo", full screen on the desktop
// unless windowed (as large as the screen and without a frame, so that it covers the screen where
// no window manager makes it full screen), resizable, landscape. The renderer is the one
// SDL_RENDER_DRIVER names; else an accelerated one where a GPU can draw (a DRM render node, and GL
// that does not run on the CPU); else SDL's software renderer, on plain window pixels without GL.
// SDL's video must be initialised first.
class SdlWindow {
public:
    struct Settings {
        bool windowed = false;
        int width = 800, height = 600; // windowed size
        bool hidden = false;           // for benchmarks
    };
    // Raises runtime::Error with SDL's reason when no window or renderer can be made.
    explicit SdlWindow(const Settings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    // The X11 window id, or 0 on another video driver.
    unsigned long x11Handle() const;
    // In the units of mouse coordinates.
    void size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
    // Drawable pixels (larger than size() on high-density screens).
    void outputSize(int& width, int& height) const { SDL_GetRendererOutputSize(renderer_, &width, &height); }

    // The hand over objects in button mode, else the arrow; changes only when asked for another.
    void showHandCursor(bool hand);
    // The drawn frame, before present (opaque ARGB32).
    BitmapData readPixels() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
};

} // namespace runtime
