#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/services/Printing.hpp"
#include "runtime/services/web/EmbeddedBrowser.hpp"
#include "runtime/services/web/HttpGet.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace runtime {
class WebServices;
}

namespace zobolegs {

// Drives the run's one embedded browser: places it by margins in percent of the screen, loads pages
// into it, shows, hides and prints it, and runs the internet-access test before a page is shown: the
// test page, asked with a fresh session id, must answer with exactly that id. Results come as
// BrowserEvents on this object. Several controllers share the one browser; the page-complete handling
// belongs to the one that set it last, each keeps its own time-out.
//
// The test page is fetched directly rather than shown, so a failed test never starts the web view.
class WebKit : public runtime::EventDispatcher, public runtime::Owner {
public:
    static constexpr int DEFAULT_REQUEST_TIMEOUT_MS = 4000;
    static inline const std::string SKIPPED_TEST_WITHOUT_ADDRESS =
        "_addressToAccess == null - daca parametrul param_skipTest este true, este obligatoriu ca "
        "_addressToAccess sa aiba o valoare";

    static inline const std::string PRINT_FAILED_MESSAGE =
        "Pagina nu a putut fi tipărită: nu s-a găsit nicio imprimantă care să o primească.";

    static std::shared_ptr<WebKit> create(std::string param_testAddress,
                                          int param_requestTimeoutInterval = DEFAULT_REQUEST_TIMEOUT_MS);
    ~WebKit() override;

    void checkPingResponse(const std::string& param_pingAdress,
                           std::function<void(bool)> param_responseHandler);
    void createBrowser(double param_leftMargin, double param_topMargin, double param_rightMargin,
                       double param_bottomMargin,
                       std::optional<std::string> param_addressToAccess = std::nullopt,
                       std::optional<std::string> param_testAddress = std::nullopt,
                       bool param_skipTest = false);
    void loadTestWebPage(const std::string& param_address);
    void loadWebPage(const std::string& param_address);
    void showBrowser();
    void hideBrowser();
    void destroyBrowser();
    void setBrowserMargins(double left, double top, double right, double bottom);
    // Prints the page shown: a PDF handed to the print system (the system's dialog is not offered).
    void print(bool param_showPrintDialog);

    // The browser's place for margins in percent of a screen of width × height pixels.
    static runtime::BrowserRect rectFromMargins(double left, double top, double right, double bottom,
                                                int width, int height);
    // "0." and eight digits, from a draw in [0, 1).
    static std::string sessionIdFrom(double random01);

    const std::string& randomSessionID() const { return _randomSessionID; }
    // Ends the controller's attempts and listeners; the browser stays for the next controller.
    void unload();

protected:
    WebKit(std::string testAddress, int requestTimeoutInterval);

private:
    enum class Waiting { Nothing, TestPage, Page };

    runtime::WebServices& services() const;
    runtime::EmbeddedBrowser& browser() const;
    void startTimeOut();
    void stopTimeOut();
    void timedOut();
    void testAnswered(const std::string& requestAddress, const runtime::HttpAnswer& answer);
    void pageCompleted(const std::string& url);
    void takeBrowserCallback(Waiting waiting);
    void clearBrowserCallback();
    void send(const std::string& type, const std::string& url);
    void goTo(const std::string& address);
    void pagePrinted(bool ok, const std::string& pdf);
    // A handler that runs only while this controller is not unloaded.
    template <class Arg> std::function<void(Arg)> scopeBound(std::function<void(Arg)> fn) {
        auto argument = std::make_shared<std::optional<Arg>>();
        auto run = scope().bind([fn = std::move(fn), argument] { fn(**argument); });
        return [argument, run](Arg a) {
            *argument = std::move(a);
            run();
        };
    }

    std::string _testAdress;
    int _requestTimeoutInterval;
    runtime::TaskId _responseTimeoutTimer = 0;
    runtime::TaskId _pingResponseTimeoutTimer = 0;
    std::function<void(bool)> _pingResponseHandler;
    std::string _randomSessionID;
    std::string _addressToAccess;
    Waiting waiting_ = Waiting::Nothing;
    runtime::HttpGet::RequestId testRequest_ = 0;
    std::unique_ptr<runtime::PrintSubmission> printSubmission_;
    int printCount_ = 0;
};

} // namespace zobolegs
