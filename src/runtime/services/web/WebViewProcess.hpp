#pragma once

#include "runtime/services/web/EmbeddedBrowser.hpp"
#include "runtime/time/Scheduler.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace runtime {

// The web view as a program of its own (tikolo-webview), started on the first page and spoken to over
// a socket on its standard input and output, one line a command or notice (fields separated by tabs):
//   to it:    rect X Y W H | go URL | show | hide | print PDF | quit
//   from it:  complete URL | failed URL REASON | printed PDF | printfailed PDF REASON
// Its borderless window lies inside the game's window (`parentWindow`, or over the screen's corner
// when 0). The game links no web engine and pays nothing for one until a page is asked for; a web view
// that crashes takes only the page with it: the browser is then unavailable for the rest of the run.
class WebViewProcess final : public EmbeddedBrowser {
public:
    struct Options {
        std::string program;                         // the path of tikolo-webview
        std::function<unsigned long()> parentWindow; // the game window's X11 id, 0 for none
    };
    static constexpr double kPollMs = 20;

    WebViewProcess(Scheduler& scheduler, Options options);
    ~WebViewProcess() override;
    WebViewProcess(const WebViewProcess&) = delete;
    WebViewProcess& operator=(const WebViewProcess&) = delete;

    bool available() const override { return reason_.empty(); }
    std::string unavailableReason() const override { return reason_; }
    void goTo(const std::string& url) override;
    void setRect(const BrowserRect& rect) override;
    void show() override;
    void hide() override;
    bool visible() const override { return visible_; }
    void setPageCompleteHandler(PageComplete handler) override { pageComplete_ = std::move(handler); }
    void printToPdf(const std::string& pdfPath, Printed done) override;

    bool running() const { return pid_ > 0; }

private:
    bool start();
    void send(const std::vector<std::string>& fields);
    void poll();
    void heard(const std::string& line);
    void lost(const std::string& why);

    Scheduler& scheduler_;
    Options options_;
    std::string reason_;
    int pid_ = 0;
    int channel_ = -1;
    std::string partialLine_;
    TaskId pollTask_ = 0;
    BrowserRect rect_;
    bool visible_ = false;
    PageComplete pageComplete_;
    std::map<std::string, Printed> prints_;
};

// The browser this machine can have: the web view program when it was built and a display is there,
// else one that says why not.
std::unique_ptr<EmbeddedBrowser> makeSystemBrowser(Scheduler& scheduler, const std::string& program,
                                                   std::function<unsigned long()> parentWindow);

} // namespace runtime

namespace runtime {
// tikolo-webview in the running program's own folder.
std::string webViewProgramBesideExecutable();
} // namespace runtime
