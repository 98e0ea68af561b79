#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <optional>
#include <string>

namespace zobolegs {

// Where and how a web-page screen shows its page: the address (unset until its creator sets it) and the
// margins around the embedded browser, in percent of the screen.
struct BrowserInitializer {
    std::optional<std::string> URL_ADDRESS;
    double LEFT_MARGIN = 0;
    double TOP_MARGIN = 0;
    double RIGHT_MARGIN = 0;
    double BOTTOM_MARGIN = 0;
    bool TEST_INTERNET_CONNECTION = true;
};

// The settings of a screen that shows a web page.
class WebPageModuleInitializer : public ModuleInitializer {
public:
    BrowserInitializer BROWSER_INITIALIZER;
};

} // namespace zobolegs
