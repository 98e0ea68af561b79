#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "specialized/mod_2_1_1/ModuleCode.hpp"

#include <string>
#include <vector>

namespace mod_2_1_1 {

// The broken dial's settings: the eight numerals dragged onto one another, checked one by one, a
// minute on the hourglass.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_2_1_1::Initializer";
    // The numeral clips, in the order of the numerals they must show.
    static const std::vector<std::string>& numeralClipNames();
    Initializer();
};

} // namespace mod_2_1_1
