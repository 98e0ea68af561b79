#include "runtime/backend/sdl/SdlWindow.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace runtime {
namespace {

// A GPU the program may draw with: a DRM render node it can open. Without one, an accelerated
// renderer would be Mesa drawing on the CPU, which costs far more memory and time than SDL's
// software renderer for the same pictures.
bool renderNodeAvailable() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 && access(entry.path().c_str(), R_OK | W_OK) == 0) return true;
    }
    return false;
}

// GL that runs on the CPU (an X server without GPU access, such as Xvfb, offers only that).
bool drawsGlOnTheCpu() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    debugLog("SdlWindow : GL renderer " + std::string(renderer));
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("swrast") != std::string_view::npos;
}

// On X11, a window manager announces itself on the root window; other video drivers always have one.
bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool announced = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                              XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                           data && count == 1;
    if (data) XFree(data);
    return announced;
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
    // SDL would otherwise back the window's pixels with a GL renderer, loading Mesa for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return renderer;
    // Some video drivers (Wayland) have no framebuffer of their own: let SDL choose what backs it.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// SDL_RENDER_DRIVER chooses the renderer when set; else an accelerated one when there is a GPU
// to accelerate it, else the software renderer.
SDL_Renderer* chooseRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && *asked) {
        if (std::string_view(asked) == "software") return softwareRenderer(window);
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
        return softwareRenderer(window);
    }
    if (renderNodeAvailable()) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            const bool gl = info.name && std::string_view(info.name).rfind("opengl", 0) == 0;
            if (!gl || !drawsGlOnTheCpu()) return renderer;
            SDL_DestroyRenderer(renderer);
        }
    }
    return softwareRenderer(window);
}

} // namespace

SdlWindow::SdlWindow(const Settings& settings) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touch arrives as finger events; the mouse must not pretend to be a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int width = settings.width, height = settings.height;
    SDL_Rect desktop{};
    const bool fullScreen = !settings.windowed;
    if (fullScreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
        // Full screen is the window manager's doing; where there is none (a kiosk, a bare X server)
        // the window still covers the screen because it is made that large, without a frame.
        flags |= SDL_WINDOW_BORDERLESS;
        x = desktop.x, y = desktop.y, width = desktop.w, height = desktop.h;
    }
    window_ = SDL_CreateWindow("ZoboTap - Tikolo", x, y, width, height, flags);
    if (!window_) throw Error(std::string("SdlWindow : no window (") + SDL_GetError() + ")");
    // SDL waits 100 ms for a window manager's answer to full screen: only asked where one runs.
    if (fullScreen && windowManagerRuns(window_))
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    renderer_ = chooseRenderer(window_);
    if (!renderer_) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw Error("SdlWindow : no renderer (" + reason + ")");
    }
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}
unsigned long SdlWindow::x11Handle() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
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
