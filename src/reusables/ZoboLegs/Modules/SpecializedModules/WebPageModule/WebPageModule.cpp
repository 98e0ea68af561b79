/*
 * Takes a web page screen from loaded graphics to a visible page, or to a failure message, by
 * listening to the shared controller. With the test on, webPageUILoaded waits for testPassed,
 * which then waits for pageLoaded; with it off, pageLoaded is awaited directly. The browser stays
 * hidden until pageLoaded gives it its margins. Because the controller outlives the screen, every
 * listener added here has to be removed when the wait ends or the screen unloads.
 */
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageModule.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Modules/ModuleEvent.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/BrowserEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/web/WebServices.hpp"

namespace zobolegs {

// The runtime's slot is cast without a check, so only a WebKit may be stored in it. The result is
// null until a screen has stored one.
std::shared_ptr<WebKit> WebPageModule::sharedWebKit() {
    return std::static_pointer_cast<WebKit>(runtime::Runtime::current().web().sharedController());
}

WebPageModule::WebPageModule(std::shared_ptr<ModuleInitializer> settings,
                             std::shared_ptr<WindowMenu> windowMenu)
    : Module(std::move(settings), std::move(windowMenu)) {
    addEventListener(ModuleEvent::MODULE_UI_LOADED, this, &WebPageModule::webPageUILoaded);
}

// Settings of another type yield the defaults: no address, zero margins and the test switched on.
const BrowserInitializer& WebPageModule::browserSettings() const {
    static const BrowserInitializer none;
    const auto* settings = dynamic_cast<const WebPageModuleInitializer*>(_moduleInitializer.get());
    return settings ? settings->BROWSER_INITIALIZER : none;
}

void WebPageModule::webPageUILoaded() {
    resumeActivity();
    auto& browser = runtime::Runtime::current().web().browser();
    if (!browser.available()) {
        runtime::debugLog("WebPageModule: no page is shown: " + browser.unavailableReason());
        dispatchEvent(ModuleEvent::LOAD_PREV_MODULE);
        return;
    }
    auto shared = sharedWebKit();
    if (!shared) {
        shared = WebKit::create(Defaults::INTERNET_ACCESS_TEST_ADDRESS);
        // Stored in the runtime's slot before any listener is added, because webKit() and the
        // later removals find the controller there.
        runtime::Runtime::current().web().sharedController() = shared;
    }
    const auto& page = browserSettings();
    // Listeners go on before createBrowser, which can report a missing connection before it
    // returns.
    listen(*shared, BrowserEvent::PAGE_LOAD_FAILED, &WebPageModule::loadFailed);
    if (page.TEST_INTERNET_CONNECTION)
        listen(*shared, BrowserEvent::TEST_PAGE_LOADED, &WebPageModule::testPassed);
    else
        listen(*shared, BrowserEvent::PAGE_LOADED, &WebPageModule::pageLoaded);
    shared->createBrowser(0, 0, 100, 100, page.URL_ADDRESS, std::nullopt, !page.TEST_INTERNET_CONNECTION);
    // A failure reported during createBrowser may already have unloaded this screen, so it is
    // checked before the browser is touched again.
    if (!unloaded()) shared->hideBrowser();
}

// Runs inside the controller's test event, before it navigates to the page, so the page listeners
// are in place in time.
void WebPageModule::testPassed() {
    unlisten(webKit(), BrowserEvent::TEST_PAGE_LOADED, &WebPageModule::testPassed);
    unlisten(webKit(), BrowserEvent::PAGE_LOAD_FAILED, &WebPageModule::loadFailed);
    webKit().hideBrowser();
    listen(webKit(), BrowserEvent::PAGE_LOADED, &WebPageModule::pageLoaded);
    // The page after the test has its own time-out, which is told like any failure.
    listen(webKit(), BrowserEvent::PAGE_LOAD_FAILED, &WebPageModule::loadFailed);
}

// Listening stops at the first completed page. The controller announces later navigations as well,
// and they would otherwise place and show the browser again.
void WebPageModule::pageLoaded() {
    stopListeningToWebKit();
    const auto& page = browserSettings();
    webKit().setBrowserMargins(page.LEFT_MARGIN, page.TOP_MARGIN, page.RIGHT_MARGIN, page.BOTTOM_MARGIN);
    webKit().showBrowser();
    // The screen's own event carries the configured address, not the one the browser reported,
    // which may differ after a redirect.
    BrowserEvent event(BrowserEvent::PAGE_LOADED);
    event.url = page.URL_ADDRESS.value_or("");
    dispatchEvent(event);
}

void WebPageModule::loadFailed() {
    stopListeningToWebKit();
    webKit().hideBrowser();
    runtime::Runtime::current().web().showMessageBox(
        FAILURE_MESSAGE_START + browserSettings().URL_ADDRESS.value_or("") + FAILURE_MESSAGE_END);
    BrowserEvent event(BrowserEvent::PAGE_LOAD_FAILED);
    event.url = Defaults::INTERNET_ACCESS_TEST_ADDRESS;
    dispatchEvent(event);
}

void WebPageModule::stopListeningToWebKit() {
    // webKit() dereferences the shared pointer, which is still null if the screen unloads before
    // any controller was made.
    if (!sharedWebKit()) return;
    unlisten(webKit(), BrowserEvent::PAGE_LOADED, &WebPageModule::pageLoaded);
    unlisten(webKit(), BrowserEvent::TEST_PAGE_LOADED, &WebPageModule::testPassed);
    unlisten(webKit(), BrowserEvent::PAGE_LOAD_FAILED, &WebPageModule::loadFailed);
}

// Listeners are removed first, then the browser is emptied of this screen's attempt, and the base
// unloads last. The controller itself stays for the next page screen.
void WebPageModule::_unload() {
    stopListeningToWebKit();
    if (const auto shared = sharedWebKit()) shared->destroyBrowser();
    Module::_unload();
}

} // namespace zobolegs
