#pragma once

#include "runtime/core/EventDispatcher.hpp"

#include <string>
#include <vector>

namespace runtime {
class Stage;
}

namespace moreApps {

// The shell of the page that lists the maker's other applications. This build shows nothing: building
// one adds nothing to the stage and registers no listener. Its lists are kept for a fuller page.
class MoreApps : public runtime::EventDispatcher {
public:
    static inline const std::string PAGE_CLOSED = "pageClosed";
    // The maker's developer page in the application store (a build setting).
    static inline const std::string DEVELOPER_PAGE = "https://apps.korvalo.example/developer";

    explicit MoreApps(runtime::Stage* stage);

    // Opens the developer page in the system browser; no control is bound to it.
    void openMoreAppsPage(runtime::Event&);

    std::vector<std::string> vect;    // icon files
    std::vector<std::string> links;   // store pages
    std::vector<std::string> numeApp; // application names

private:
    void initializeAppsPage() {}
    void prepareMoreAppsButton() {}
    void prevPage() {}
    void nextPage() {}
    void iconsLoaded() {}
    void openUrladdedToStage() {}
    void inchideOpenUrl() {}

    runtime::Stage* _stage;
    double _pageVerticalOffset = 30;
};

} // namespace moreApps
