#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageModule.hpp"

#include <optional>
#include <string>

namespace zobolegs {

// The settings every page screen shares: the window graphic, the back button, no mascot, no task.
void setUpWebPageScreen(WebPageModuleInitializer& settings, const std::string& moduleClass,
                        const InitializerClass& backTo, std::optional<std::string> address, double left,
                        double top, double right, double bottom, bool testConnection);

// A page screen that adds nothing to the web page module.
class PlainWebPageScreen : public WebPageModule {
public:
    PlainWebPageScreen(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> menu)
        : WebPageModule(std::move(settings), std::move(menu)) {
        addEventListener(ModuleEvent::MODULE_GRAPHICS_ADDED_TO_STAGE, this,
                         &PlainWebPageScreen::graphicsAdded);
    }
    void unload() override { _unload(); }
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

private:
    void graphicsAdded() {}
};

} // namespace zobolegs
