#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <string>

namespace mod_5_1_1 {

// The live clock's settings: its own graphics with Zobo inside, home and replay-task on the bar.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_5_1_1::Initializer";
    Initializer();
};

} // namespace mod_5_1_1
