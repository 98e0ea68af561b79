#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <string>

namespace mod_9_9_9 {

// The settings class: what the module shows and plays. The configuration names it by CLASS_NAME.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_9_9_9::Initializer";
    Initializer();

    // When the module hints, and how fast the board it waits on blinks, in ms.
    double hintDelayMs = 3000;
    double blinkIntervalMs = 500;
};

} // namespace mod_9_9_9
