// tikolo-webview: the web view the game shows pages in, as a program of its own so that the game links
// no web engine and outlives a page that crashes. It reads commands on its standard input and writes
// notices on its standard output, one line each, fields separated by tabs (see WebViewProcess.hpp).
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <X11/Xlib.h>

#include "runtime/services/web/WebViewLines.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One WebView lives on main()'s stack. The signal handlers and the input watch hold its address,
// which stays valid because they run from gtk_main(), before main() returns.
struct WebView {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    unsigned long parent = 0;
    bool reparented = false;
    // What the game last asked for. An empty rectangle still keeps the window hidden while this is
    // true.
    bool wantShown = false;
    int x = 0, y = 0, width = 0, height = 0;
    // WebKit reports a load as finished after a failure too. This flag, set on failure and cleared
    // by the next "go", keeps a failed page from being announced as complete.
    bool lastLoadFailed = false;
};

// The flush matters because stdout on a pipe is fully buffered: without it a notice would wait
// until the buffer filled.
void notice(const std::vector<std::string>& fields) {
    const std::string line = runtime::webview::lineOf(fields);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

using runtime::webview::fieldsOf;

// The window lies inside the game's window, so it moves with it and never floats over other programs.
void placeInParent(WebView& w) {
    // Reparenting happens once and needs an X window, so applyGeometry() calls this after showing
    // the widget. Without a parent id the window stays top-level.
    if (w.reparented || !w.parent) return;
    GdkWindow* own = gtk_widget_get_window(w.window);
    if (!own || !GDK_IS_X11_WINDOW(own)) return;
    Display* display = GDK_WINDOW_XDISPLAY(own);
    XReparentWindow(display, GDK_WINDOW_XID(own), w.parent, w.x, w.y);
    XFlush(display);
    w.reparented = true;
}

// Every "rect", "show" and "hide" ends here, so they may come in any order: "rect 10 20 640 480"
// before "show" only stores the numbers, and "show" then applies them. A width or height of 0
// hides the window, as X refuses empty sizes.
void applyGeometry(WebView& w) {
    const bool empty = w.width <= 0 || w.height <= 0;
    if (empty || !w.wantShown) {
        gtk_widget_hide(w.window);
        return;
    }
    gtk_window_resize(GTK_WINDOW(w.window), w.width, w.height);
    gtk_widget_show_all(w.window);
    placeInParent(w);
    GdkWindow* own = gtk_widget_get_window(w.window);
    if (own && GDK_IS_X11_WINDOW(own)) {
        Display* display = GDK_WINDOW_XDISPLAY(own);
        // Once reparented, x and y count from the parent's top-left corner, so the position is set
        // through Xlib directly.
        XMoveResizeWindow(display, GDK_WINDOW_XID(own), w.x, w.y, static_cast<unsigned>(w.width),
                          static_cast<unsigned>(w.height));
        XRaiseWindow(display, GDK_WINDOW_XID(own));
        XFlush(display);
    } else {
        gtk_window_move(GTK_WINDOW(w.window), w.x, w.y);
    }
}

// Printing runs on after this returns; the outcome arrives through the operation's signals as one
// "printed" or "printfailed" notice.
void printPage(WebView& w, const std::string& pdf) {
    GtkPrintSettings* settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, "Print to File");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    // Only an absolute path converts: "out.pdf" gives null and is answered with "printfailed" at
    // once.
    gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
    if (!uri) {
        notice({"printfailed", pdf, "not a file path"});
        g_object_unref(settings);
        return;
    }
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    WebKitPrintOperation* operation = webkit_print_operation_new(w.view);
    webkit_print_operation_set_print_settings(operation, settings);
    // Both handlers share this heap string. WebKit emits "finished" after "failed" as well, so
    // "failed" only clears it, which silences the "printed" notice, and "finished" frees it.
    auto* path = new std::string(pdf);
    g_signal_connect_data(operation, "failed",
                          G_CALLBACK(+[](WebKitPrintOperation*, GError* error, gpointer data) {
                              auto* p = static_cast<std::string*>(data);
                              notice({"printfailed", *p, error ? error->message : "unknown"});
                              p->clear();
                          }),
                          path, nullptr, GConnectFlags(0));
    g_signal_connect_data(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation* op, gpointer data) {
                              auto* p = static_cast<std::string*>(data);
                              if (!p->empty()) notice({"printed", *p});
                              delete p;
                              g_object_unref(op);
                          }),
                          path, nullptr, GConnectFlags(0));
    webkit_print_operation_print(operation);
    g_object_unref(settings);
}

// The size checks count the command word itself, so "rect" with four numbers has five fields.
// Unknown or too short commands are ignored, and a field that is not a number reads as 0.
void command(WebView& w, const std::string& line) {
    const auto f = fieldsOf(line);
    const std::string& kind = f.front();
    if (kind == "go" && f.size() >= 2) {
        w.lastLoadFailed = false;
        webkit_web_view_load_uri(w.view, f[1].c_str());
    } else if (kind == "rect" && f.size() >= 5) {
        w.x = std::atoi(f[1].c_str());
        w.y = std::atoi(f[2].c_str());
        w.width = std::atoi(f[3].c_str());
        w.height = std::atoi(f[4].c_str());
        applyGeometry(w);
    } else if (kind == "show") {
        w.wantShown = true;
        applyGeometry(w);
    } else if (kind == "hide") {
        w.wantShown = false;
        applyGeometry(w);
    } else if (kind == "print" && f.size() >= 2) {
        printPage(w, f[1]);
    } else if (kind == "quit") {
        gtk_main_quit();
    }
}

// Handles one line per call; returning TRUE keeps the watch for the next. Input is tried before
// hang-up counts, so commands sent just before the game closed its end still run.
gboolean readCommands(GIOChannel* channel, GIOCondition condition, gpointer data) {
    auto& w = *static_cast<WebView*>(data);
    if (condition & G_IO_IN) {
        gchar* text = nullptr;
        gsize length = 0;
        const GIOStatus status = g_io_channel_read_line(channel, &text, &length, nullptr, nullptr);
        if (status == G_IO_STATUS_NORMAL && text) {
            std::string line(text, length);
            g_free(text);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
            command(w, line);
            return TRUE;
        }
        g_free(text);
        if (status == G_IO_STATUS_AGAIN) return TRUE;
    }
    // The game has gone: so does the web view.
    gtk_main_quit();
    return FALSE;
}

} // namespace

int main(int argc, char** argv) {
    WebView w;
    // Stopping one short of argc guarantees that a value follows "--parent". Text that is no
    // decimal number gives 0, meaning no parent.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--parent") == 0) w.parent = std::strtoul(argv[i + 1], nullptr, 10);
    // Must come before GTK is initialised, which picks the backend; the embedding relies on X11
    // window ids.
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "tikolo-webview: no display\n");
        return 1;
    }
    // A popup window bypasses the window manager, which would otherwise frame and place it itself.
    w.window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_decorated(GTK_WINDOW(w.window), FALSE);
    w.view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(w.window), GTK_WIDGET(w.view));
    g_signal_connect(
        w.view, "load-failed",
        G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
            static_cast<WebView*>(data)->lastLoadFailed = true;
            notice({"failed", uri ? uri : "", error ? error->message : ""});
            // FALSE lets WebKit go on with its own handling of the error.
            return FALSE;
        }),
        &w);
    g_signal_connect(w.view, "load-changed",
                     G_CALLBACK(+[](WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
                         auto& self = *static_cast<WebView*>(data);
                         if (event != WEBKIT_LOAD_FINISHED || self.lastLoadFailed) return;
                         const gchar* uri = webkit_web_view_get_uri(view);
                         notice({"complete", uri ? uri : ""});
                     }),
                     &w);
    // Pages open no windows of their own.
    g_signal_connect(w.view, "create", G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) {
                         return static_cast<GtkWidget*>(nullptr);
                     }),
                     nullptr);
    GIOChannel* input = g_io_channel_unix_new(0);
    // Watching for hang-up and errors too wakes the loop when the game ends without sending
    // "quit".
    g_io_add_watch(input, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), readCommands, &w);
    gtk_main();
    g_io_channel_unref(input);
    return 0;
}
