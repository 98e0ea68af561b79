/*
 * Declares the settings class of a clock test, whose constructor fills in the values inherited
 * from ModuleInitializer.
 */
#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <string>

namespace mod_3_1_1 {

// The ten-question test's settings.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_3_1_1::Initializer";
    Initializer();
};

} // namespace mod_3_1_1
