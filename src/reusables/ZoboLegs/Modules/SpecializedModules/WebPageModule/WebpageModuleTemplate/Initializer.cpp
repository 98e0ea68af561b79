/*
 * Prepares a page screen that tests the connection, returns to the main menu and gives the page 90
 * by 83 percent of the screen.
 */
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebpageModuleTemplate/Initializer.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultInitializerModules.hpp"

namespace zobolegs::WebpageModuleTemplate {

Initializer::Initializer() {
    setUpWebPageScreen(*this, ModuleCode::CLASS_NAME, DefaultInitializerModules::MAIN(), std::nullopt, 5, 5,
                       5, 12, true);
}

} // namespace zobolegs::WebpageModuleTemplate
