/*
 * Runs a module's scripted steps in order: start() rewinds to the first step, and each
 * nextHandler() call moves on until the list is used up.
 */
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequence.hpp"

#include "reusables/ZoboLegs/FloatingTools/FloatingTool.hpp"
#include "reusables/ZoboLegs/Modules/ModuleInitializer.hpp"
#include "runtime/core/Error.hpp"

namespace zobolegs {

ModuleSequence::~ModuleSequence() = default;

void ModuleSequence::start(std::shared_ptr<runtime::MovieClip> container,
                           std::shared_ptr<FloatingTool> zoboStates,
                           std::shared_ptr<ModuleInitializer> moduleInitializer) {
    if (steps_.empty()) throw runtime::Error(NO_STEPS_ERROR);
    current_ = 0;
    _container = std::move(container);
    _zoboStates = std::move(zoboStates);
    _moduleInitializer = std::move(moduleInitializer);
    steps_.front()();
}

// With three steps, the first two calls run the second and third step, and the third call sends
// SEQUENCE_FINISHED.
void ModuleSequence::nextHandler() {
    ++current_;
    if (current_ < steps_.size())
        steps_[current_]();
    else
        dispatchEvent(SEQUENCE_FINISHED);
}

} // namespace zobolegs
