/*
 * Runs the web view as a child process and talks to it in lines over a socket pair. The first
 * goTo() starts the child; from then on commands leave through send(), while a repeating scheduler
 * task reads the socket in poll() and passes each whole line to heard(), which calls the page and
 * print handlers. Failures to start, write or read end in lost(), which records a reason, clears
 * up the child and fails the waiting prints. Once a reason is set, start() refuses, so the child
 * is not started a second time.
 */
#include "runtime/services/web/WebViewProcess.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/web/WebViewLines.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed to the child so it inherits the game's environment, DISPLAY included.
extern char** environ;

namespace runtime {
namespace {

using webview::fieldIsClean;
using webview::fieldsOf;

} // namespace

WebViewProcess::WebViewProcess(Scheduler& scheduler, Options options)
    : scheduler_(scheduler), options_(std::move(options)) {}

WebViewProcess::~WebViewProcess() {
    if (pollTask_) scheduler_.cancel(pollTask_);
    if (pid_ > 0) {
        send({"quit"});
        ::close(channel_);
        // It ends by itself on the closed pipe; it is reaped aside so the game's exit never waits.
        std::thread([pid = pid_] {
            int status = 0;
            // Up to 50 tries 20 ms apart give the child about one second to end before it is
            // killed.
            for (int i = 0; i < 50 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
                ::usleep(20000);
            if (::waitpid(pid, &status, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
            }
        }).detach();
    }
}

bool WebViewProcess::start() {
    if (pid_ > 0) return true;
    // False after lost() has set a reason, which is what keeps a failed web view from being
    // started again.
    if (!available()) return false;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        lost(std::string("no socket pair: ") + std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard input and output are the same socket end. The duplicates made here stay
    // open across exec, while the original descriptors are close-on-exec and do not leak into the
    // child.
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    // The web engine's own warnings are no business of the game's output.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Asked only now, since the game window may not exist yet when the options are made.
    const unsigned long parent = options_.parentWindow ? options_.parentWindow() : 0;
    std::vector<std::string> argv{options_.program, "--parent", std::to_string(parent)};
    std::vector<char*> pointers;
    // The pointers refer into the strings of argv, so argv must not change before the spawn.
    for (auto& arg : argv)
        pointers.push_back(arg.data());
    // The argument list has to end with a null pointer.
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int error =
        ::posix_spawn(&pid, options_.program.c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // posix_spawn returns the error number itself, so errno is not consulted here.
    if (error != 0) {
        ::close(ends[0]);
        lost("the web view \"" + options_.program + "\" cannot be started: " + std::strerror(error));
        return false;
    }
    pid_ = pid;
    channel_ = ends[0];
    ::fcntl(channel_, F_SETFL, ::fcntl(channel_, F_GETFL) | O_NONBLOCK);
    pollTask_ = scheduler_.callEvery(kPollMs, [this] { poll(); });
    // Calls to setRect(), show() and hide() made before the start only changed the stored values,
    // as send() drops commands without a child. They are replayed here, ahead of the first "go".
    send({"rect", std::to_string(rect_.x), std::to_string(rect_.y), std::to_string(rect_.width),
          std::to_string(rect_.height)});
    send({visible_ ? "show" : "hide"});
    return true;
}

void WebViewProcess::send(const std::vector<std::string>& fields) {
    if (pid_ <= 0) return;
    std::string line;
    for (const auto& field : fields) {
        // One bad field drops the whole command, because a tab or line end inside it would be read
        // as an extra field or a second command.
        if (!fieldIsClean(field)) {
            debugLog("WebViewProcess: a field with a tab or a line end is not sent");
            return;
        }
        line += (line.empty() ? "" : "\t") + field;
    }
    line += '\n';
    // A gone web view loses the command (no SIGPIPE for the game); the game's time-outs notice a page
    // that never completes.
    const ssize_t written = ::send(channel_, line.data(), line.size(), MSG_NOSIGNAL);
    // The socket does not block, so a full buffer shows up here as a short or refused write. Half
    // a line would garble the next command, hence anything but a complete write gives the web view
    // up.
    if (written != static_cast<ssize_t>(line.size())) lost("the web view stopped listening");
}

void WebViewProcess::goTo(const std::string& url) {
    if (!start()) return;
    send({"go", url});
}

void WebViewProcess::setRect(const BrowserRect& rect) {
    rect_ = rect;
    send({"rect", std::to_string(rect.x), std::to_string(rect.y), std::to_string(rect.width),
          std::to_string(rect.height)});
}

void WebViewProcess::show() {
    visible_ = true;
    send({"show"});
}

void WebViewProcess::hide() {
    visible_ = false;
    send({"hide"});
}

void WebViewProcess::printToPdf(const std::string& pdfPath, Printed done) {
    // This failure is reported on a later turn, so the caller's code after printToPdf() runs
    // before the callback does.
    if (pid_ <= 0 || !fieldIsClean(pdfPath)) {
        scheduler_.callAfter(0, [done = std::move(done), pdfPath] {
            if (done) done(false, pdfPath);
        });
        return;
    }
    // Stored before the command is sent: if send() finds the web view gone, lost() must find this
    // callback to report the failure.
    prints_[pdfPath] = std::move(done);
    send({"print", pdfPath});
}

void WebViewProcess::poll() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(channel_, buffer, sizeof buffer, 0);
        if (got > 0) {
            // A read can end in the middle of a line. "comp" waits here until "lete", the fields
            // and the line end have followed.
            partialLine_.append(buffer, static_cast<std::size_t>(got));
            if (partialLine_.size() > 64 * 1024) partialLine_.clear(); // no notice is that long
            // A handler called by heard() may send a command and so lose the web view; the test of
            // pid_ then stops the remaining lines from being handled.
            for (std::size_t end; pid_ > 0 && (end = partialLine_.find('\n')) != std::string::npos;) {
                const std::string line = partialLine_.substr(0, end);
                partialLine_.erase(0, end + 1);
                heard(line);
            }
            continue;
        }
        // Zero bytes mean the other end was closed, unlike the -1 of a socket that is merely
        // empty.
        if (got == 0) return lost("the web view ended");
        if (errno == EINTR) continue;
        return; // EAGAIN: nothing more for now
    }
}

void WebViewProcess::heard(const std::string& line) {
    const auto fields = fieldsOf(line);
    // fieldsOf() gives at least one field even for an empty line, so front() is valid. Unknown
    // kinds fall through and are ignored.
    const std::string& kind = fields.front();
    if (kind == "complete" && fields.size() >= 2) {
        if (pageComplete_) pageComplete_(fields[1]);
    } else if (kind == "failed" && fields.size() >= 2) {
        debugLog("WebViewProcess: " + fields[1] + " did not load" +
                 (fields.size() > 2 ? ": " + fields[2] : ""));
    } else if ((kind == "printed" || kind == "printfailed") && fields.size() >= 2) {
        const auto it = prints_.find(fields[1]);
        if (it == prints_.end()) return;
        // Taken out of the map before it is called, so the callback may ask for another print,
        // even to the same path.
        auto done = std::move(it->second);
        prints_.erase(it);
        if (kind == "printfailed")
            debugLog("WebViewProcess: the page was not printed" +
                     (fields.size() > 2 ? ": " + fields[2] : ""));
        if (done) done(kind == "printed", fields[1]);
    }
}

void WebViewProcess::lost(const std::string& why) {
    debugLog("WebViewProcess: " + why);
    reason_ = why;
    visible_ = false;
    // Often reached from inside poll() itself; the scheduler runs a copy of a repeating task's
    // function, so cancelling it here does not destroy the running one.
    if (pollTask_) scheduler_.cancel(pollTask_);
    pollTask_ = 0;
    if (pid_ > 0) {
        ::close(channel_);
        channel_ = -1;
        int status = 0;
        // Zero means the child still runs, so it is killed and then waited for, which leaves no
        // zombie. Any other result needs no further wait.
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = 0;
    }
    // The callbacks are moved to a local map because one of them may call printToPdf(), which must
    // not alter the map being walked. With pid_ already 0, such a call takes the deferred failure
    // path.
    auto prints = std::move(prints_);
    prints_.clear();
    for (auto& [path, done] : prints)
        if (done) done(false, path);
}

std::unique_ptr<EmbeddedBrowser> makeSystemBrowser(Scheduler& scheduler, const std::string& program,
                                                   std::function<unsigned long()> parentWindow) {
    struct stat info {};
    // The path must name a regular file this user may execute; a directory can pass the X_OK test,
    // hence the check of the file type.
    if (program.empty() || ::stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::access(program.c_str(), X_OK) != 0)
        return std::make_unique<UnavailableBrowser>("no web view program was built (" + program + ")");
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none.
    if (!display || !*display)
        return std::make_unique<UnavailableBrowser>("no display to show a web page on");
    return std::make_unique<WebViewProcess>(scheduler,
                                            WebViewProcess::Options{program, std::move(parentWindow)});
}

} // namespace runtime

namespace runtime {

std::string webViewProgramBesideExecutable() {
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // The empty path makes makeSystemBrowser() return an unavailable browser.
    if (length <= 0) return {};
    // readlink writes no closing null, so the length it returned bounds the string.
    std::string path(buffer, static_cast<std::size_t>(length));
    // The slash is kept: "/opt/game/run" gives "/opt/game/tikolo-webview".
    return path.substr(0, path.rfind('/') + 1) + "tikolo-webview";
}

} // namespace runtime
