#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"

namespace zobolegs {

// The base of everything the game shows or plays. Each operation only announces itself with its
// OutputObjectEvents type; a derived class does its own work first and then calls the base operation.
//
// Output objects are shared-owned (std::shared_ptr) owners: what one registers or starts is recorded in
// its scope and ends at unload. An object that is unloaded stays alive until the end of the current
// event turn, so its owner may drop it from inside its own handlers.
class OutputObject : public runtime::EventDispatcher, public runtime::Owner {
public:
    ~OutputObject() override;

    // "playOutputObject"; the argument is for derived classes.
    virtual void play(bool restartIfPlaying = false);
    // "pauseOutputObject".
    virtual void pause();
    // "resumeOutputObject".
    virtual void resume();
    // "stopOutputObject".
    virtual void stop();
    // Runs once (later calls do nothing): ends the object's scope, keeps it to the end of the turn,
    // runs its own release steps (unloading()), sends "unloadOutputObject" and then whatever the object
    // still has to announce (afterUnloadNotice()).
    void unload();

protected:
    OutputObject() = default;

    // "loadOutputObject".
    virtual void _load();
    // "outputObjectLoadError"; `error` is the platform's failure notice.
    virtual void _loadError(runtime::Event& error);
    // "OutputObjectLoaded"; `event` is the platform's completion notice.
    virtual void _loaded(runtime::Event& event);

    // The object's own release steps at unload, after its scope has ended. A derived class releases its
    // parts and then calls its base's unloading().
    virtual void unloading() {}
    // After "unloadOutputObject": a derived class's last steps and notices.
    virtual void afterUnloadNotice() {}
};

} // namespace zobolegs
