/*
 * Checks the two steps by which a web page is opened: a test request that must echo a session id,
 * then the page itself in a browser. The test request goes over a real loopback connection, while
 * the browser is a fake whose pages are completed by hand. What WebKit announces is gathered as
 * text in one list, so the tests can check the order, the address and that nothing more follows.
 * Time-outs run on virtual time, and the tests advance it themselves.
 */
#include "game/web/FakeBrowser.hpp"
#include "game/web/LocalHttpServer.hpp"

#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/BrowserEvent.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/WebKit.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/web/WebServices.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using zobolegs::BrowserEvent;
using zobolegs::WebKit;

namespace {

class WebKitTest : public ::testing::Test {
protected:
    WebKitTest() {
        run_.setErrorPolicy(runtime::Runtime::ErrorPolicy::Report);
        run_.native().setScreenSize(1024, 768);
        run_.web().setBrowserFactory([this] { return std::make_unique<FakeBrowser>(browser); });
        // The flag is read at each check, so a test can cut the connection after the fixture is
        // built.
        run_.web().setConnectionCheck([this] { return connected; });
        for (const auto& type :
             {BrowserEvent::PAGE_LOADED, BrowserEvent::TEST_PAGE_LOADED, BrowserEvent::PAGE_LOAD_FAILED})
            webKit->addEventListener(type, [this](runtime::Event& e) {
                // The cast relies on these three types being sent only as BrowserEvent objects.
                // Type and address are joined by a space, which the expected texts repeat.
                heard.push_back(e.type() + " " + static_cast<BrowserEvent&>(e).url);
            });
    }

    // Virtual time stands still while the loopback server answers in real time.
    void waitForAnswer(double upToMs = 3000) {
        // Each round gives 10 virtual and at least 1 real millisecond, so 3000 means up to 300
        // rounds. It ends with the first event, and returns at once if the list was not empty.
        for (double t = 0; t < upToMs && heard.empty(); t += 10) {
            run_.advance(10);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    runtime::Runtime run_{runtime::Runtime::TimeKind::Virtual, 7};
    FakeBrowser::Log browser;
    bool connected = true;
    std::shared_ptr<WebKit> webKit = WebKit::create("http://unused.example/web_adds/net_access.php");
    std::vector<std::string> heard;
};

TEST_F(WebKitTest, ThePageIsLoadedOnlyAfterTheTestPageEchoesItsSessionId) {
    // The server sends back just the id, which is what passes the test.
    LocalHttpServer server([](const std::string& target) { return sessionIdOf(target); });
    const std::string test = server.address("/web_adds/net_access.php");
    webKit->createBrowser(5, 5, 5, 12, std::string("www.pages.example"), test);
    EXPECT_TRUE(browser.addresses.empty()) << "nothing is shown before the test";
    EXPECT_FALSE(browser.visible);
    waitForAnswer();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0],
              BrowserEvent::TEST_PAGE_LOADED + " " + test + "?sessionID=" + webKit->randomSessionID());
    // The page is requested only after the passed test has been announced.
    ASSERT_EQ(browser.addresses.size(), 1u);
    EXPECT_EQ(browser.addresses[0], "https://www.pages.example") << "a bare host name is reached over https";
    // The margins are percentages of the 1024×768 screen: 5% gives 51 and 38, the remaining 90% of
    // the width gives 922 and the remaining 83% of the height gives 637.
    EXPECT_EQ(browser.rect, (runtime::BrowserRect{51, 38, 922, 637}));
    browser.complete("https://www.pages.example/");
    // The address announced is the one the browser reports, here with a closing slash that the
    // request did not have.
    EXPECT_EQ(heard.back(), BrowserEvent::PAGE_LOADED + " https://www.pages.example/");
}

TEST_F(WebKitTest, EveryFailureOfTheTestIsOneFailureWithTheAddressItConcerns) {
    struct Case {
        const char* what;
        // Left null where no server is to run, and giving nullopt where the server should stay
        // silent.
        std::function<std::optional<std::string>(const std::string&)> answer;
        bool refused, offline;
        double waitMs;
        // A wrong answer or a refused connection is reported with the session id in the address. A
        // time-out or a missing network is reported with the bare test address.
        bool failsWithRequestAddress;
    };
    const Case cases[] = {
        {"an echo with a line end", [](const std::string& t) { return sessionIdOf(t) + "\n"; }, false, false,
         3000, true},
        {"an earlier id", [](const std::string&) { return std::string("0.12345678"); }, false, false, 3000,
         true},
        {"markup around the id", [](const std::string& t) { return "<b>" + sessionIdOf(t) + "</b>"; }, false,
         false, 3000, true},
        {"no answer within the time-out", [](const std::string&) { return std::nullopt; }, false, false, 4100,
         false},
        {"a refused connection", nullptr, true, false, 3000, true},
        {"no network at all", nullptr, false, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One WebKit serves all the rows, so what the row before it recorded is cleared first.
        heard.clear();
        browser.addresses.clear();
        connected = !c.offline;
        std::optional<LocalHttpServer> server;
        if (c.answer) server.emplace(c.answer);
        // With no server, the address points to a port where nobody listens.
        const std::string test = server ? server->address("/web_adds/net_access.php")
                                        : LocalHttpServer::refusingAddress("/web_adds/net_access.php");
        webKit->createBrowser(0, 0, 100, 100, std::string("www.pages.example"), test);
        if (c.offline) {
            EXPECT_EQ(heard.size(), 1u) << "told at once";
        } else if (c.answer && !c.answer("")) {
            // The time-out is the one answer: nothing before it, one failure at it.
            for (int i = 0; i < 390; ++i)
                run_.advance(10);
            EXPECT_TRUE(heard.empty());
            run_.advance(200);
        } else {
            waitForAnswer(c.waitMs);
        }
        ASSERT_EQ(heard.size(), 1u);
        const std::string expected =
            c.failsWithRequestAddress ? test + "?sessionID=" + webKit->randomSessionID() : test;
        EXPECT_EQ(heard[0], BrowserEvent::PAGE_LOAD_FAILED + " " + expected);
        EXPECT_TRUE(browser.addresses.empty()) << "no page after a failed test";
        // More time than a whole time-out, to show that a timer left running does not report a
        // second failure.
        run_.advance(5000);
        EXPECT_EQ(heard.size(), 1u) << "nothing more comes later";
    }
}

TEST_F(WebKitTest, APageThatNeverCompletesAfterAPassedTestIsAFailureToo) {
    LocalHttpServer server([](const std::string& target) { return sessionIdOf(target); });
    const std::string test = server.address("/web_adds/net_access.php");
    webKit->createBrowser(5, 5, 5, 12, std::string("/data/html/boards/plansa_1.htm"), test);
    waitForAnswer();
    ASSERT_EQ(browser.addresses.size(), 1u);
    EXPECT_EQ(browser.addresses[0], "file:///data/html/boards/plansa_1.htm");
    run_.advance(4100);
    ASSERT_EQ(heard.size(), 2u);
    // The failure names the test address, not the page that did not complete.
    EXPECT_EQ(heard[1], BrowserEvent::PAGE_LOAD_FAILED + " " + test);
    EXPECT_FALSE(browser.complete) << "a completion after the time-out reaches nobody";
}

TEST_F(WebKitTest, WithTheTestSkippedEveryPageCompletedIsLoadedAndParkingEndsTheAttempt) {
    connected = false; // a skipped test asks nothing of the network
    webKit->createBrowser(30, 5, 5, 12, std::string("/boards/plansa_1.htm"), std::nullopt, true);
    browser.complete("file:///boards/plansa_1.htm");
    // A second page needs no new browser, and its completion is announced like the first.
    webKit->loadWebPage("/boards/plansa_2.htm");
    browser.complete("file:///boards/plansa_2.htm");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], BrowserEvent::PAGE_LOADED + " file:///boards/plansa_2.htm");
    // Parking empties the rectangle, hides the view and takes the handler away, so a late
    // completion has nothing to call.
    webKit->destroyBrowser();
    EXPECT_EQ(browser.rect, (runtime::BrowserRect{0, 0, 0, 0}));
    EXPECT_FALSE(browser.visible);
    EXPECT_FALSE(browser.complete) << "the parked browser reports to nobody";
    // With the test skipped and no page given, there is nothing to load, and the call throws.
    EXPECT_THROW(webKit->createBrowser(0, 0, 100, 100, std::nullopt, std::nullopt, true), runtime::Error);
}

TEST(WebKitValues, SessionIdsHaveEightDigitsAndMarginsGiveTheRectangle) {
    EXPECT_EQ(WebKit::sessionIdFrom(0), "0.00000000");
    EXPECT_EQ(WebKit::sessionIdFrom(0.5), "0.50000000");
    // Digits beyond the eighth are cut off, not rounded; rounding would turn 0.9999999999 into
    // 1.00000000.
    EXPECT_EQ(WebKit::sessionIdFrom(0.123456789), "0.12345678");
    EXPECT_EQ(WebKit::sessionIdFrom(0.9999999999), "0.99999999") << "never 1.00000000";
    // Margins that add up to more than the whole screen give zero sizes, not negative ones.
    EXPECT_EQ(WebKit::rectFromMargins(0, 0, 100, 100, 1024, 768), (runtime::BrowserRect{0, 0, 0, 0}));
    // 30% of 1920 is 576 and the 65% left is 1248; 5% of 1080 is 54 and the 83% left is 896.4,
    // rounded to 896.
    EXPECT_EQ(WebKit::rectFromMargins(30, 5, 5, 12, 1920, 1080), (runtime::BrowserRect{576, 54, 1248, 896}));
    // The space and both UTF-8 bytes of the letter are escaped, while the slashes stay.
    EXPECT_EQ(runtime::webAddressOf("/a b/ţ.htm"), "file:///a%20b/%C5%A3.htm");
    EXPECT_EQ(runtime::webAddressOf("http://x.example/p"), "http://x.example/p");
    EXPECT_EQ(runtime::webAddressOf("www.x.example"), "https://www.x.example");
}

} // namespace
