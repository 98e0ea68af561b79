#pragma once

#include "specialized/mod_0_0_0/ExitModule/ExitScreen.hpp"

namespace mod_0_0_0::ExitModule::win_mac {

class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ExitModule::win_mac::Initializer";
    Initializer();
};

// The desktop exit screen: the buttons answer a press and release.
class ModuleCode : public ExitScreen {
public:
    static inline const std::string CLASS_NAME = "mod_0_0_0::ExitModule::win_mac::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
};

} // namespace mod_0_0_0::ExitModule::win_mac
