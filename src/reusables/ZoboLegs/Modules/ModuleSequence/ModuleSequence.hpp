#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/display/MovieClip.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zobolegs {

class FloatingTool;
class ModuleInitializer;

// A scripted interlude run inside a module: steps run one after the other, each ending by calling
// nextHandler(); after the last one "sequenceFinished" is sent. One object lives for the whole run and
// is started again by every module that runs it; a module's listeners on it go with unload().
class ModuleSequence : public runtime::EventDispatcher {
public:
    static inline const std::string SEQUENCE_FINISHED = "sequenceFinished";
    static inline const std::string NO_STEPS_ERROR = "ModuleSequence.start() : the sequence has no steps.";

    ~ModuleSequence() override;

    // Keeps the three and runs the first step; a sequence without steps raises NO_STEPS_ERROR.
    void start(std::shared_ptr<runtime::MovieClip> container, std::shared_ptr<FloatingTool> zoboStates,
               std::shared_ptr<ModuleInitializer> moduleInitializer);
    // Every listener on the sequence is removed; the steps stay.
    void removeAllListeners() { removeAllEventListeners(); }
    // The module that runs the sequence goes: its listeners go, and so does whatever the run has started.
    void unload() {
        endRun();
        removeAllListeners();
    }

protected:
    // Stops what a run still has going (sounds, tweens, windows), so nothing of it outlives its module.
    virtual void endRun() {}
    void addSequenceItem(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // The next step, or "sequenceFinished" after the last (again at every further call).
    void nextHandler();

    std::shared_ptr<runtime::MovieClip> _container;
    std::shared_ptr<FloatingTool> _zoboStates;
    std::shared_ptr<ModuleInitializer> _moduleInitializer;

private:
    std::vector<std::function<void()>> steps_;
    std::size_t current_ = 0;
};

} // namespace zobolegs
