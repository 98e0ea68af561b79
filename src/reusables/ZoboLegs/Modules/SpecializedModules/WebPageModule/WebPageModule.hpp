#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebKit/WebKit.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageModuleInitializer.hpp"

#include <memory>
#include <string>

namespace zobolegs {

// A screen that shows one web page in the run's embedded browser, inside a window graphic, with the
// menu bar's back button. Unless its settings switch it off, the internet-access test runs first; the
// browser is shown once the page has loaded, and a failure is told in a message box. Where this machine
// has no web view (no display, no web engine), the screen says so in the debug output and goes back.
class WebPageModule : public Module {
public:
    static inline const std::string FAILURE_MESSAGE_START = "Pagina ";
    static inline const std::string FAILURE_MESSAGE_END =
        " nu poate fi accesata. Acest lucru poate fi cauzat de lipsa sau nefunctionarea corespunzatoare a "
        "conexiunii la internet.";

    WebPageModule(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu);

    // The run's one controller, made by the first web page screen that shows.
    static std::shared_ptr<WebKit> sharedWebKit();

protected:
    void _unload() override;
    const BrowserInitializer& browserSettings() const;
    WebKit& webKit() const { return *sharedWebKit(); }

private:
    void webPageUILoaded();
    void testPassed();
    void pageLoaded();
    void loadFailed();
    void stopListeningToWebKit();
};

} // namespace zobolegs
