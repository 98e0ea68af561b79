#pragma once

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"

#include <string>
#include <vector>

namespace zobolegs {

// One further exercise of a module: the task spoken when it begins and what restarts with it.
struct ExerciseInitializer {
    explicit ExerciseInitializer(std::vector<std::string> taskSounds)
        : taskSoundList(std::move(taskSounds)) {}

    std::vector<std::string> taskSoundList;
    bool resetTime = Defaults::RESET_TIME_ON_NEW_EXERCISE;
    bool resetLives = Defaults::RESET_LIVES_ON_NEW_EXERCISE;
};

} // namespace zobolegs
