#pragma once

#include <functional>

namespace runtime {

// For its life, an X error is a line of debug output instead of the end of the program (Xlib's default
// handler ends it with status 1). It must begin before SDL's video, which keeps the handler it finds
// and sets it back before closing its connections, and end after it.
// The error it was made for: SDL ends its own event wait by sending the window an event over a second
// connection to the X server; one sent just before the window closes can reach the server after the
// window is gone, and the error comes back as SDL closes that connection at the program's end.
class X11ErrorReport {
public:
    X11ErrorReport();
    ~X11ErrorReport();
    X11ErrorReport(const X11ErrorReport&) = delete;
    X11ErrorReport& operator=(const X11ErrorReport&) = delete;

    // Whether an X request on `window` (an X window id) found it gone: another program destroyed it.
    static bool windowGone(unsigned long window);

private:
    std::function<void()> restore_;
};

} // namespace runtime
