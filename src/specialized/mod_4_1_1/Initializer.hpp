#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "specialized/mod_4_1_1/ModuleCode.hpp"

namespace mod_4_1_1 {

// The slideshow about the clock.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_4_1_1::Initializer";
    Initializer();
};

} // namespace mod_4_1_1
