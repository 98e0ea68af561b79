#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "specialized/freePractice/PracticeClock.hpp"

namespace mod_1_1_1 {

// The free-practice clock whose minute hand stands wherever the child lets it go.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_1_1_1::Initializer";
    Initializer();
};

class ModuleCode : public freepractice::PracticeClock {
public:
    static inline const std::string CLASS_NAME = "mod_1_1_1::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu)
        : PracticeClock(std::move(settings), std::move(menu), false) {}
};

} // namespace mod_1_1_1
