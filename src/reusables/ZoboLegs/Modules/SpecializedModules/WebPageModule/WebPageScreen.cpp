/*
 * Fills in the settings shared by page screens, leaving the caller to choose the logic class, the
 * way back, the address, the margins and the connection test.
 */
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageScreen.hpp"

#include "reusables/ZoboLegs/Buttons/MenuButtons.hpp"
#include "reusables/ZoboLegs/Modules/ModuleTypes.hpp"

namespace zobolegs {

void setUpWebPageScreen(WebPageModuleInitializer& settings, const std::string& moduleClass,
                        const InitializerClass& backTo, std::optional<std::string> address, double left,
                        double top, double right, double bottom, bool testConnection) {
    settings.MODULE_ID.set(1, 1, 1);
    settings.MODULE_TYPE = ModuleTypes::WEB_PAGE;
    settings.MODULE_CLASS = ClassRef(moduleClass);
    settings.PREV_MODULE_INITIALIZER_CLASS = backTo;
    settings.GAME_GRAPHICS_FILENAME = "common/webPageWindow.anim";
    settings.ZOBO_MC.show = false;
    settings.addMenuButton(MenuButtons::BACK);
    auto& page = settings.BROWSER_INITIALIZER;
    // May stay unset here if the caller fills it in before the screen loads. With the connection
    // test off, a missing or empty address makes createBrowser throw.
    page.URL_ADDRESS = std::move(address);
    page.LEFT_MARGIN = left, page.TOP_MARGIN = top, page.RIGHT_MARGIN = right, page.BOTTOM_MARGIN = bottom;
    page.TEST_INTERNET_CONNECTION = testConnection;
}

} // namespace zobolegs
