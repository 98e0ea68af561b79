#include "runtime/backend/sdl/X11ErrorReport.hpp"

#include "runtime/core/Log.hpp"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>
#include <string>

namespace runtime {
namespace {

// The last window or drawable a request found missing (errors come on the thread that made the request).
std::atomic<unsigned long> lastMissing{0};

int reportError(Display* display, XErrorEvent* error) {
    // The wakeup that outlived the window is expected and says nothing.
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    if (error->error_code == BadWindow || error->error_code == BadDrawable) lastMissing = error->resourceid;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    debugLog(std::string("App : X error (request ") + std::to_string(error->request_code) + "): " + text);
    return 0;
}

} // namespace

X11ErrorReport::X11ErrorReport() {
    const XErrorHandler previous = XSetErrorHandler(reportError);
    restore_ = [previous] { XSetErrorHandler(previous); };
}

X11ErrorReport::~X11ErrorReport() {
    restore_();
}

bool X11ErrorReport::windowGone(unsigned long window) {
    return window != 0 && lastMissing.load() == window;
}

} // namespace runtime
