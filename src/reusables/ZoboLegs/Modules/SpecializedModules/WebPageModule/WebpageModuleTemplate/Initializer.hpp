#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageScreen.hpp"

namespace zobolegs::WebpageModuleTemplate {

// A page whose address the caller sets on the settings object before asking for the screen by it.
class Initializer : public WebPageModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "zobolegs::WebpageModuleTemplate::Initializer";
    Initializer();
};

class ModuleCode : public PlainWebPageScreen {
public:
    static inline const std::string CLASS_NAME = "zobolegs::WebpageModuleTemplate::ModuleCode";
    using PlainWebPageScreen::PlainWebPageScreen;
};

} // namespace zobolegs::WebpageModuleTemplate
