/*
 * Declares the settings class of one clock level and its game class, whose only addition to the
 * shared AlarmClockLevel is a set of traits.
 */
#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "specialized/alarmClock/AlarmClockLevel.hpp"

namespace mod_2_2_2 {

// The alarm clock's second level: half past.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "mod_2_2_2::Initializer";
    Initializer();
};

class ModuleCode : public alarmclock::AlarmClockLevel {
public:
    static inline const std::string CLASS_NAME = "mod_2_2_2::ModuleCode";
    // Static because the constructor calls it while the base is still being built; it must not
    // depend on members.
    static alarmclock::LevelTraits traits();
    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu)
        : AlarmClockLevel(std::move(settings), std::move(menu), traits()) {}
};

} // namespace mod_2_2_2
