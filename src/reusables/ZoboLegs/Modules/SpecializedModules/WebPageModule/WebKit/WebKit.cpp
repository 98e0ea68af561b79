/*
 * Runs page loads on the shared embedded browser as a small state machine kept in waiting_.
 * createBrowser either navigates at once or first fetches the test page over HTTP, and
 * testAnswered then moves on to the stored address. One response timer covers whichever wait is
 * current and is restarted for the next. Success, failure and time-out all leave through send, so
 * listeners must be attached before a load begins. Asynchronous callbacks are bound to the
 * controller's scope, with shared holders carrying their results into functions that take no
 * arguments. Printing and pinging run beside this state and do not change it.
 */
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/WebKit.hpp"

#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/BrowserEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/web/WebServices.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace zobolegs {

std::shared_ptr<WebKit> WebKit::create(std::string param_testAddress, int param_requestTimeoutInterval) {
    return std::shared_ptr<WebKit>(new WebKit(std::move(param_testAddress), param_requestTimeoutInterval));
}

WebKit::WebKit(std::string testAddress, int requestTimeoutInterval)
    : _testAdress(std::move(testAddress)), _requestTimeoutInterval(requestTimeoutInterval) {}

// testRequest_ is nonzero only while a test is in flight. Its callback does not keep the
// controller alive, so the request is cancelled here.
WebKit::~WebKit() {
    if (testRequest_) services().http().cancel(testRequest_);
}

runtime::WebServices& WebKit::services() const {
    return runtime::Runtime::current().web();
}

runtime::EmbeddedBrowser& WebKit::browser() const {
    return services().browser();
}

// Right and bottom are distances from the far edges, not coordinates. On a 1000 × 800 screen,
// margins 5, 5, 5, 12 give x 50, y 40, width 1000 - 50 - 50 = 900 and height 800 - 96 - 40 = 664.
// Opposite margins that add up to more than 100 would give a negative size, which is raised to 0.
runtime::BrowserRect WebKit::rectFromMargins(double left, double top, double right, double bottom, int width,
                                             int height) {
    const double x = left / 100 * width;
    const double y = top / 100 * height;
    const double w = width - right / 100 * width - x;
    const double h = height - bottom / 100 * height - y;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
            std::max(0, static_cast<int>(std::lround(w))), std::max(0, static_cast<int>(std::lround(h)))};
}

// A draw of 0.00000123 becomes 123 and is padded to "0.00000123". The fixed width matters because
// the test compares the answer with this text, character by character. The clamp keeps a draw of 1
// or more at eight digits.
std::string WebKit::sessionIdFrom(double random01) {
    // Eight digits cut, not rounded, so a draw near 1 never reads "1.00000000".
    const long digits = std::clamp(static_cast<long>(std::floor(random01 * 1e8)), 0L, 99999999L);
    char id[16];
    std::snprintf(id, sizeof id, "0.%08ld", digits);
    return id;
}

void WebKit::send(const std::string& type, const std::string& url) {
    BrowserEvent event(type);
    event.url = url;
    dispatchEvent(event);
}

// Stopping first keeps a single timer per controller, so a wait that was replaced cannot report a
// failure for the new one.
void WebKit::startTimeOut() {
    stopTimeOut();
    _responseTimeoutTimer = callLater(_requestTimeoutInterval, [this] { timedOut(); });
}

void WebKit::stopTimeOut() {
    if (_responseTimeoutTimer) scope().cancel(_responseTimeoutTimer);
    _responseTimeoutTimer = 0;
}

// The timer has already fired, so its id is forgotten rather than cancelled. The request and the
// waiting state are cleared before the event goes out, which lets a listener start a new attempt
// from inside its handler. The event carries the test address whichever wait ran out.
void WebKit::timedOut() {
    _responseTimeoutTimer = 0;
    if (testRequest_) services().http().cancel(testRequest_);
    testRequest_ = 0;
    clearBrowserCallback();
    send(BrowserEvent::PAGE_LOAD_FAILED, _testAdress);
}

void WebKit::clearBrowserCallback() {
    waiting_ = Waiting::Nothing;
    browser().setPageCompleteHandler(nullptr);
}

// Only a page wait needs the browser's handler, since the test is answered over HTTP. During a
// test an earlier handler of this controller may stay installed, but pageCompleted ignores it
// while waiting_ is not Page.
void WebKit::takeBrowserCallback(Waiting waiting) {
    waiting_ = waiting;
    if (waiting != Waiting::Page) return;
    auto completed = std::make_shared<std::string>();
    auto run = scope().bind([this, completed] { pageCompleted(*completed); });
    browser().setPageCompleteHandler([completed, run](const std::string& url) {
        *completed = url;
        run();
    });
}

void WebKit::goTo(const std::string& address) {
    browser().goTo(runtime::webAddressOf(address));
}

void WebKit::createBrowser(double left, double top, double right, double bottom,
                           std::optional<std::string> param_addressToAccess,
                           std::optional<std::string> param_testAddress, bool param_skipTest) {
    // Checked before any member changes, so a rejected call leaves the controller as it was.
    if (param_skipTest && (!param_addressToAccess || param_addressToAccess->empty()))
        throw runtime::Error(SKIPPED_TEST_WITHOUT_ADDRESS);
    _addressToAccess = param_addressToAccess.value_or("");
    if (param_testAddress) _testAdress = *param_testAddress;
    // Without a connection the failure is sent before this call returns, with no timer started and
    // the browser untouched. The check belongs to the test, so a caller that skips the test goes
    // straight to loading.
    if (!param_skipTest && !services().connectionPresent()) {
        send(BrowserEvent::PAGE_LOAD_FAILED, _testAdress);
        return;
    }
    startTimeOut();
    setBrowserMargins(left, top, right, bottom);
    if (param_skipTest) {
        takeBrowserCallback(Waiting::Page);
        goTo(_addressToAccess);
    } else {
        loadTestWebPage(_testAdress);
    }
}

// Can be called directly as well as from createBrowser, so it starts the time-out itself. The
// address must not already have a query string, because "?sessionID=" is appended to it as it
// stands.
void WebKit::loadTestWebPage(const std::string& param_address) {
    _randomSessionID = sessionIdFrom(runtime::Runtime::current().random().next());
    startTimeOut();
    takeBrowserCallback(Waiting::TestPage);
    browser().hide();
    const std::string request = param_address + "?sessionID=" + _randomSessionID;
    // An answer to an older request would be compared with the new session id and fail the new
    // test, so that request is dropped first.
    if (testRequest_) services().http().cancel(testRequest_);
    auto answer = std::make_shared<runtime::HttpAnswer>();
    auto run = scope().bind([this, request, answer] { testAnswered(request, *answer); });
    testRequest_ =
        services().http().get(request, _requestTimeoutInterval, [answer, run](const runtime::HttpAnswer& a) {
            *answer = a;
            run();
        });
}

void WebKit::testAnswered(const std::string& requestAddress, const runtime::HttpAnswer& answer) {
    testRequest_ = 0;
    // A time-out, destroyBrowser or a newer page load may have ended the test wait; a late answer
    // must not disturb what followed.
    if (waiting_ != Waiting::TestPage) return;
    std::string body = answer.body;
    std::transform(body.begin(), body.end(), body.begin(), [](unsigned char c) { return std::tolower(c); });
    stopTimeOut();
    // A status of 200 is not enough: a network's login page may also answer 200, but its body is
    // not the id just sent.
    if (answer.ok && answer.status == 200 && body == _randomSessionID) {
        // Cleared before the event so that the check after it can tell whether a listener unloaded
        // the controller or began another load. In either case the stored address must not be
        // opened over it.
        waiting_ = Waiting::Nothing;
        send(BrowserEvent::TEST_PAGE_LOADED, requestAddress);
        if (unloaded() || waiting_ != Waiting::Nothing) return;
        if (!_addressToAccess.empty()) {
            // The page after a passed test has its own time-out: a page that never completes is told.
            startTimeOut();
            takeBrowserCallback(Waiting::Page);
            goTo(_addressToAccess);
            // The address serves one test only; a later loadTestWebPage call reports its result
            // without navigating again.
            _addressToAccess.clear();
        } else {
            clearBrowserCallback();
        }
    } else {
        if (!answer.ok) runtime::debugLog("WebKit: the internet-access test got no answer: " + answer.error);
        clearBrowserCallback();
        send(BrowserEvent::PAGE_LOAD_FAILED, requestAddress);
    }
}

// waiting_ stays at Page after a completion, so later navigations, such as those from loadWebPage,
// are announced too. Those have no time-out unless one was started for them.
void WebKit::pageCompleted(const std::string& url) {
    if (waiting_ != Waiting::Page) return;
    stopTimeOut();
    send(BrowserEvent::PAGE_LOADED, url);
}

void WebKit::loadWebPage(const std::string& param_address) {
    goTo(param_address);
}

void WebKit::showBrowser() {
    browser().show();
}

void WebKit::hideBrowser() {
    browser().hide();
}

// Ends the current attempt silently and leaves the controller usable for another createBrowser.
// Margins of 0, 0, 100, 100 shrink the browser to zero width and height before it is hidden.
void WebKit::destroyBrowser() {
    clearBrowserCallback();
    setBrowserMargins(0, 0, 100, 100);
    browser().hide();
    stopTimeOut();
    if (testRequest_) services().http().cancel(testRequest_);
    testRequest_ = 0;
}

void WebKit::setBrowserMargins(double left, double top, double right, double bottom) {
    const auto& native = runtime::Runtime::current().native();
    browser().setRect(rectFromMargins(left, top, right, bottom, native.screenWidth(), native.screenHeight()));
}

void WebKit::print(bool /*param_showPrintDialog*/) {
    // The page goes to a PDF first, then to the print system like every printed page of the game.
    const char* tmp = std::getenv("TMPDIR");
    // An empty or relative TMPDIR is passed over in favour of /tmp.
    const std::string folder = tmp && *tmp == '/' ? tmp : "/tmp";
    // The process id separates running copies and the counter separates prints: the second print
    // of process 4120 ends in "4120-2.pdf".
    const std::string pdf =
        folder + "/tikolo-page-" + std::to_string(::getpid()) + "-" + std::to_string(++printCount_) + ".pdf";
    auto printed = std::make_shared<bool>(false);
    auto run = scope().bind([this, printed, pdf] { pagePrinted(*printed, pdf); });
    browser().printToPdf(pdf, [printed, run](bool ok, const std::string&) {
        *printed = ok;
        run();
    });
}

void WebKit::pagePrinted(bool ok, const std::string& pdf) {
    if (!ok) {
        runtime::debugLog("WebKit: the page could not be printed: no PDF was made");
        services().showMessageBox(PRINT_FAILED_MESSAGE);
        return;
    }
    // The PDF must outlive this call because the submission reads it. It is removed when the
    // result arrives, whether or not the print was sent.
    printSubmission_ =
        runtime::submitPdfFile(pdf, services().spawner(), runtime::Runtime::current().scheduler(),
                               scopeBound<runtime::PrintResult>([this, pdf](runtime::PrintResult result) {
                                   ::unlink(pdf.c_str());
                                   if (result != runtime::PrintResult::Sent)
                                       services().showMessageBox(PRINT_FAILED_MESSAGE);
                               }));
}

void WebKit::checkPingResponse(const std::string& param_pingAdress,
                               std::function<void(bool)> param_responseHandler) {
    _pingResponseHandler = std::move(param_responseHandler);
    // The timer and the HTTP answer race, and both hold this flag, so the handler hears only the
    // first. The request is not cancelled when the timer wins; its late answer stops at the flag.
    auto answered = std::make_shared<bool>(false);
    auto answer = [this, answered](bool result) {
        if (*answered) return;
        *answered = true;
        if (_pingResponseTimeoutTimer) scope().cancel(_pingResponseTimeoutTimer);
        _pingResponseTimeoutTimer = 0;
        // Moved out before the call, so the handler can start another ping without its new handler
        // being overwritten. An empty handler is skipped.
        if (auto handler = std::move(_pingResponseHandler)) handler(result);
    };
    // With an interval of 1500 ms this timer answers false before the request's own 2000 ms limit;
    // with the default 4000 ms the request's limit comes first.
    _pingResponseTimeoutTimer = callLater(_requestTimeoutInterval, [answer] { answer(false); });
    // A ping is a GET of the address within 2000 ms: any HTTP answer counts.
    auto result = std::make_shared<bool>(false);
    auto run = scope().bind([answer, result] { answer(*result); });
    services().http().get(runtime::webAddressOf(param_pingAdress), 2000,
                          [result, run](const runtime::HttpAnswer& a) {
                              *result = a.ok;
                              run();
                          });
}

// Unlike destroyBrowser, this leaves the browser's place and visibility alone, since another
// controller may be using it.
void WebKit::unload() {
    if (!beginUnload(this)) return;
    if (testRequest_) services().http().cancel(testRequest_);
    testRequest_ = 0;
    _responseTimeoutTimer = 0;
}

} // namespace zobolegs
