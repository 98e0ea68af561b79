#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

#include <string>

namespace freepractice {

// What both free-practice clocks set alike (one graphics file, home and replay-task buttons, the
// mascot's place); the level, the logic class and the task sound set them apart.
void practiceSettings(zobolegs::ModuleInitializer& settings, int level, const std::string& moduleClass,
                      const std::string& taskSound);

} // namespace freepractice
