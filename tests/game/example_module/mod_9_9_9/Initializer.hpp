#pragma once

#include "game/example_module/ModuleSeam.hpp"

#include <functional>
#include <string>
#include <vector>

namespace mod_9_9_9 {

// The module's settings: what it plays and when it hints. The registry makes it by its qualified name.
class Initializer : public example::ModuleSettings {
public:
    static inline const std::string CLASS_NAME = "mod_9_9_9::Initializer";
    // Called once at start-up, before the configuration names the class.
    static void registerClass();

    std::shared_ptr<example::ModuleLogic> start(runtime::DisplayObjectContainer& container) override;

    std::vector<std::string> narration{"tone.mp3"};
    double hintDelayMs = 1000;
    double blinkIntervalMs = 500;
    // Where the module writes what it does (the test's log).
    std::function<void(const std::string&)> report = [](const std::string&) {};
};

} // namespace mod_9_9_9
