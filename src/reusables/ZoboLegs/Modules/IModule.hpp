#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"

namespace zobolegs {

// What the loader needs of every module: it listens to it, asks it two questions and releases it.
// The module base supplies allAnswersAreCorrect and setReplayOptionMode; each concrete module class
// supplies unload (which runs the base's release) and its reactions to pause and resume. A module is an
// owner: what it starts is recorded in its scope and ends when it unloads.
class IModule : public runtime::EventDispatcher, public runtime::Owner {
public:
    // Called exactly once, by the loader, after it removed its own listeners. Afterwards the module's
    // graphics, companions and task are gone and it sends nothing more.
    virtual void unload() = 0;
    // Called only where a module registers them for its own pause and resume events.
    virtual void activityPaused(runtime::Event& event) = 0;
    virtual void activityResumed(runtime::Event& event) = 0;
    virtual bool allAnswersAreCorrect() const = 0;
    virtual void setReplayOptionMode(bool replayGame) = 0;
};

} // namespace zobolegs
