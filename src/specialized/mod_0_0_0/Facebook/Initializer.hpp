/*
 * Pairs a settings class with a screen class that inherits its constructors and adds only a name.
 * The settings constructor refers to the screen by that string, so it has to match the class.
 */
#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebPageScreen.hpp"

namespace mod_0_0_0::Facebook {

// The game's page on the social network.
class Initializer : public zobolegs::WebPageModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::Facebook::Initializer";
    static inline const std::string ADDRESS = "http://www.facebook.example/ZoboTap";
    Initializer();
};

class ModuleCode : public zobolegs::PlainWebPageScreen {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::Facebook::ModuleCode";
    using PlainWebPageScreen::PlainWebPageScreen;
};

} // namespace mod_0_0_0::Facebook
