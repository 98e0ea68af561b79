#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageScreen.hpp"

namespace mod_0_0_0::About::WebPageModules {

// The maker's web site, opened from the about screen.
class KorvaloInitializer : public zobolegs::WebPageModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::About::WebPageModules::KorvaloInitializer";
    static inline const std::string ADDRESS = "www.korvalo.example";
    KorvaloInitializer();
};

// The maker's brand site for children's software, opened from the about screen.
class KidoraInitializer : public zobolegs::WebPageModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::About::WebPageModules::KidoraInitializer";
    static inline const std::string ADDRESS = "www.kidora.example";
    KidoraInitializer();
};

class ModuleCode : public zobolegs::PlainWebPageScreen {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::About::WebPageModules::ModuleCode";
    using PlainWebPageScreen::PlainWebPageScreen;
};

} // namespace mod_0_0_0::About::WebPageModules
