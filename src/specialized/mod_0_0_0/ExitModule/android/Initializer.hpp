#pragma once

#include "specialized/mod_0_0_0/ExitModule/ExitScreen.hpp"

namespace mod_0_0_0::ExitModule::android {

class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ExitModule::android::Initializer";
    Initializer();
};

// The Android exit screen: no goodbye on the farewell page, whose exit button works at once, and the menu
// bar hidden there.
class ModuleCode : public ExitScreen {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ExitModule::android::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
};

} // namespace mod_0_0_0::ExitModule::android
