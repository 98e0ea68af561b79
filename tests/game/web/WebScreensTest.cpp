/*
 * Plays the screens that show web pages inside a whole scene, from opening a module to going back
 * to the menu. The web view, the connection check, the message box and the print command are
 * replaced on the runtime before a screen starts, so each test sees what the player would get.
 * Pages from the network pass the access test first, against a loopback server; the boards are
 * local pages and skip it. A page counts as loaded only when the test calls the completion
 * handler.
 */
#include "game/mainRoad/MainRoadScene.hpp"
#include "game/web/FakeBrowser.hpp"
#include "game/web/LocalHttpServer.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/BrowserEvent.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageModule.hpp"
#include "runtime/services/web/WebServices.hpp"
#include "specialized/mod_0_0_0/BoardsModule/BoardButtons.hpp"
#include "specialized/mod_0_0_0/BoardsModule/win/Initializer.hpp"
#include "specialized/mod_0_0_0/Facebook/Initializer.hpp"
#include "specialized/mod_0_0_0/Initializer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using zobolegs::BrowserEvent;

namespace {

// The print command, answering with a fixed status.
class RecordingSpawner : public runtime::ProcessSpawner {
public:
    explicit RecordingSpawner(std::optional<int> status) : status_(status) {}
    bool start(const std::vector<std::string>&) override { return false; }
    std::optional<int> run(const std::vector<std::string>& argv) override {
        calls.push_back(argv);
        return status_;
    }
    std::vector<std::vector<std::string>> calls;

private:
    std::optional<int> status_;
};

class WebScreensTest : public MainRoadScene {
protected:
    WebScreensTest() {
        run_.native().setScreenSize(1024, 768);
        run_.web().setBrowserFactory([this] { return std::make_unique<FakeBrowser>(browser); });
        run_.web().setConnectionCheck([this] { return connected; });
        // Messages are collected, so no dialog box waits for an answer.
        run_.web().setMessageBoxHandler([this](const std::string& text) { messages.push_back(text); });
        run_.web().setSpawner(printer);
    }
    // The screens go while the browser's log is still here.
    ~WebScreensTest() override {
        // Members of this class are destroyed before those of the base, so a screen kept by the
        // loader would outlive the browser log. The flush runs what is still queued for the end of
        // the turn.
        loader.reset();
        run_.endOfTurn().flush();
    }
    void waitForTheTest() {
        // Stops at either outcome, a requested page or a message, and gives up after 3000 virtual
        // milliseconds. The short real pause lets the server thread answer.
        for (int i = 0; i < 300 && browser.addresses.empty() && messages.empty(); ++i) {
            run_.advance(10);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The frames of all ten buttons are read together, so a comparison also catches a second
    // marked button. Frame 2 is the chosen one.
    std::vector<std::string> boardFrames() {
        std::vector<std::string> frames;
        for (int n = 1; n <= 10; ++n)
            frames.push_back(std::to_string(clip("boardButton_" + std::to_string(n))->currentFrame()));
        return frames;
    }

    FakeBrowser::Log browser;
    bool connected = true;
    std::vector<std::string> messages;
    std::shared_ptr<RecordingSpawner> printer = std::make_shared<RecordingSpawner>(0);
};

TEST_F(WebScreensTest, APageIsShownWithinItsMarginsOnlyOnceTheTestPassedAndItLoaded) {
    LocalHttpServer server([](const std::string& target) { return sessionIdOf(target); });
    // Set before the screen starts, since opening it begins the access test.
    zobolegs::Defaults::INTERNET_ACCESS_TEST_ADDRESS = server.address("/web_adds/net_access.php");
    start(mod_0_0_0::Facebook::Initializer::CLASS_NAME);
    EXPECT_FALSE(browser.visible);
    // A passed test leads only to the request for the page; the view stays hidden until the
    // completion below.
    waitForTheTest();
    ASSERT_EQ(browser.addresses, std::vector<std::string>{mod_0_0_0::Facebook::Initializer::ADDRESS});
    EXPECT_FALSE(browser.visible) << "hidden until the page has loaded";
    browser.complete(mod_0_0_0::Facebook::Initializer::ADDRESS);
    EXPECT_TRUE(browser.visible);
    EXPECT_EQ(browser.rect, (runtime::BrowserRect{51, 38, 922, 637}));
    EXPECT_TRUE(messages.empty());
    // Back to the menu parks the browser.
    tap(52, 548);
    settle(500);
    // Going back must also empty the rectangle, so that no part of the page stays over the menu.
    EXPECT_EQ(loaded.back(), mod_0_0_0::Initializer::CLASS_NAME);
    EXPECT_FALSE(browser.visible);
    EXPECT_EQ(browser.rect, (runtime::BrowserRect{0, 0, 0, 0}));
}

TEST_F(WebScreensTest, WithoutAConnectionTheMessageNamesThePageAndNothingIsRequested) {
    // With no connection the failure is told at once, so the message is there right after the
    // start, with no waiting.
    connected = false;
    start(mod_0_0_0::Facebook::Initializer::CLASS_NAME);
    ASSERT_EQ(messages.size(), 1u);
    // The text names the page the player wanted, not the address used for the test.
    EXPECT_EQ(messages[0],
              "Pagina http://www.facebook.example/ZoboTap nu poate fi accesata. Acest lucru poate fi "
              "cauzat de lipsa sau nefunctionarea corespunzatoare a conexiunii la internet.");
    EXPECT_TRUE(browser.addresses.empty());
    EXPECT_FALSE(browser.visible);
    EXPECT_EQ(loaded.back(), mod_0_0_0::Facebook::Initializer::CLASS_NAME)
        << "the screen stays, with its back button";
}

TEST_F(WebScreensTest, WhereNoWebViewExistsTheScreenSaysSoAndGoesBack) {
    // This replaces the fixture's factory, and has to come before a screen asks for a browser.
    run_.web().setBrowserFactory(
        [] { return std::make_unique<runtime::UnavailableBrowser>("no display here"); });
    // The menu is opened first, so that there is a screen to go back to.
    start(mod_0_0_0::Initializer::CLASS_NAME);
    tap(500, 20);
    settle();
    zobolegs::ModuleEvent request(zobolegs::ModuleEvent::LOAD_MODULE);
    request.moduleInitializerClass =
        zobolegs::InitializerClass(mod_0_0_0::BoardsModule::win::Initializer::CLASS_NAME);
    // The request is sent from the running module, so the change of screen goes through the usual
    // path.
    module().dispatchEvent(request);
    settle(1000);
    EXPECT_TRUE(debug.any("no page is shown: no display here"));
    // Menu, boards and menu again make at least three loads; the boards must be the last but one.
    ASSERT_GE(loaded.size(), 3u);
    EXPECT_EQ(loaded[loaded.size() - 2], mod_0_0_0::BoardsModule::win::Initializer::CLASS_NAME);
    EXPECT_EQ(loaded.back(), mod_0_0_0::Initializer::CLASS_NAME);
}

TEST_F(WebScreensTest, TheBoardsMarkOneBoardLoadItsOwnPageAndPrintThroughThePrintSystem) {
    connected = false; // the boards are local pages: no test, no network
    start(mod_0_0_0::BoardsModule::win::Initializer::CLASS_NAME);
    EXPECT_EQ(boardFrames(), (std::vector<std::string>{"2", "1", "1", "1", "1", "1", "1", "1", "1", "1"}))
        << "board 1 is chosen before its page has loaded";
    ASSERT_EQ(browser.addresses.size(), 1u);
    // Only the start and the end are compared, as the folder in between depends on where the data
    // lies.
    EXPECT_TRUE(browser.addresses[0].starts_with("file:///")) << browser.addresses[0];
    EXPECT_TRUE(browser.addresses[0].ends_with("/data/html/boards/plansa_1.htm")) << browser.addresses[0];
    browser.complete(browser.addresses[0]);
    EXPECT_TRUE(browser.visible);
    // The wider left margin of 30% leaves room for the buttons: 307 is 30% of 1024, and 666 is the
    // 65% that remains.
    EXPECT_EQ(browser.rect, (runtime::BrowserRect{307, 38, 666, 637}));

    tapClip("boardButton_10");
    settle();
    EXPECT_EQ(boardFrames(), (std::vector<std::string>{"1", "1", "1", "1", "1", "1", "1", "1", "1", "2"}));
    // The whole number in the name counts: reading one digit only would open board 1 or 0.
    EXPECT_TRUE(browser.addresses.back().ends_with("/plansa_10.htm")) << "the tenth button opens board 10";

    tap(136, 548); // print
    settle();
    // The fake view writes its file and reports success at once, so the first tap gives one print.
    ASSERT_EQ(browser.prints.size(), 1u);
    tap(136, 548); // within the lock: nothing
    settle();
    EXPECT_EQ(browser.prints.size(), 1u);
    // Enough time for the print command to run and for the lock on the button to end, so that the
    // later tap counts.
    settle(2500);
    ASSERT_EQ(printer->calls.size(), 1u);
    EXPECT_EQ(printer->calls[0].front(), "lp");
    EXPECT_TRUE(messages.empty());

    // A fresh spawner starts with no calls, and its status of 1 makes the command fail although
    // the page itself was written.
    printer = std::make_shared<RecordingSpawner>(1); // no printer takes it
    run_.web().setSpawner(printer);
    tap(136, 548);
    settle(2500);
    ASSERT_EQ(messages.size(), 1u) << "a missing printer is said";
    EXPECT_EQ(messages[0], zobolegs::WebKit::PRINT_FAILED_MESSAGE);
}

TEST(BoardButtons, TheBoardNumberComesFromTheButtonsName) {
    using mod_0_0_0::BoardsModule::boardNumberOf;
    EXPECT_EQ(boardNumberOf("boardButton_1"), 1);
    EXPECT_EQ(boardNumberOf("boardButton_10"), 10);
    // A name without digits, or with anything after them, gives 0, which is not the number of a
    // board.
    EXPECT_EQ(boardNumberOf("boardButton_"), 0);
    EXPECT_EQ(boardNumberOf("boardButton_3x"), 0);
}

} // namespace
