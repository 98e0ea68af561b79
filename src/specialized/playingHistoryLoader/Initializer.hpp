#pragma once

#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"

namespace playingHistoryLoader {

// The keep-or-reset question, followed by the main menu.
class Initializer : public zobolegs::ModuleInitializer {
public:
    static inline const std::string CLASS_NAME = "playingHistoryLoader::Initializer";
    static inline const std::string QUESTION = "playingHistoryLoader/intrebare.mp3";
    Initializer();
};

} // namespace playingHistoryLoader
