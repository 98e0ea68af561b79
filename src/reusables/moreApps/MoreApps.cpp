/*
 * Fills three lists in step, so one index means the same application in each: index 0 holds
 * icon1.png, the link ending in /app1 and the name numbered 1.
 */
#include "reusables/moreApps/MoreApps.hpp"

#include "runtime/services/SystemBrowser.hpp"

namespace moreApps {

MoreApps::MoreApps(runtime::Stage* stage) : _stage(stage) {
    constexpr int applications = 12;
    for (int i = 1; i <= applications; ++i) {
        const std::string n = std::to_string(i);
        vect.push_back("moreApps/icon" + n + ".png");
        links.push_back(DEVELOPER_PAGE + "/app" + n);
        numeApp.push_back("ZoboTap " + n);
    }
    initializeAppsPage();
}

void MoreApps::openMoreAppsPage(runtime::Event&) {
    runtime::openInBrowser(DEVELOPER_PAGE);
}

} // namespace moreApps
