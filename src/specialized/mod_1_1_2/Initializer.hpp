/*
 * Declares the settings and the module of a practice clock that adds no behaviour of its own to
 * PracticeClock.
 */
#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "specialized/freePractice/PracticeClock.hpp"

namespace mod_1_1_2 {

// The free-practice clock whose minute hand stands on 5-minute marks only.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_1_1_2::Initializer";
    Initializer();
};

// The last base argument is true here and false in mod_1_1_1; nothing else in the class bodies
// sets the two clocks apart.
class ModuleCode : public freepractice::PracticeClock {
public:
    static inline const std::string CLASS_NAME = "mod_1_1_2::ModuleCode";
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu)
        : PracticeClock(std::move(settings), std::move(menu), true) {}
};

} // namespace mod_1_1_2
