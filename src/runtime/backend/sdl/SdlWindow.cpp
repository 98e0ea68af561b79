#include "runtime/backend/sdl/SdlWindow.hpp"

#include "runtime/core/Error.hpp"

namespace runtime {

SdlWindow::SdlWindow(const Settings& settings) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touch arrives as finger events; the mouse must not pretend to be a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow("ZoboTap - Tikolo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (!window_) throw Error(std::string("SdlWindow : no window (") + SDL_GetError() + ")");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw Error("SdlWindow : no renderer (" + reason + ")");
    }
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

SdlWindow::~SdlWindow() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void SdlWindow::showHandCursor(bool hand) {
    if (hand == handShown_) return;
    handShown_ = hand;
    if (SDL_Cursor* cursor = hand ? hand_ : arrow_) SDL_SetCursor(cursor);
}

BitmapData SdlWindow::readPixels() const {
    int width = 0, height = 0;
    outputSize(width, height);
    BitmapData image(width, height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), width * 4) !=
        0)
        throw Error(std::string("SdlWindow : cannot read the window (") + SDL_GetError() + ")");
    for (auto& px : image.pixels)
        px |= 0xFF000000u;
    return image;
}

} // namespace runtime
