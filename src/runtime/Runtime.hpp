#pragma once

#include "runtime/core/EndOfTurn.hpp"
#include "runtime/core/HandlerErrors.hpp"
#include "runtime/core/OwnerScope.hpp"
#include "runtime/display/FrameScript.hpp"
#include "runtime/services/DataFolder.hpp"
#include "runtime/time/Clock.hpp"
#include "runtime/time/Random.hpp"
#include "runtime/time/Scheduler.hpp"
#include "runtime/time/Tween.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

class AnimCache;
class InputRouter;
class NativeApp;
class SoundSystem;
class Stage;
class WebServices;

// Everything the platform gives one run of the program: the clock and what it drives, randomness,
// the end-of-turn release of objects. One instance is current at a time (the program's, or a test's);
// the game layer reaches it through current() rather than having it passed down every call chain.
class Runtime {
public:
    enum class TimeKind { System, Virtual };
    explicit Runtime(TimeKind time = TimeKind::System, std::uint64_t seed = std::random_device{}());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    Clock& clock() { return *clock_; }
    // The virtual clock, or nullptr on system time.
    VirtualClock* virtualClock() { return virtualClock_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenEngine& tweens() { return tweens_; }
    Random& random() { return *random_; }
    void setRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }
    EndOfTurn& endOfTurn() { return endOfTurn_; }

    // The scope that holds what the game lets go of while it still runs (a one-off sound, a delay
    // nobody keeps): the one set by whoever runs the current screen, else the runtime's own, which
    // ends with the runtime. Null restores the runtime's own; a scope that ends is dropped by itself.
    OwnerScope& currentScope();
    void setCurrentScope(OwnerScope* scope) { currentScope_ = WeakRef<OwnerScope>(scope); }

    // An exception from a task (a timer, a frame, input played on the clock) or from an input event
    // stops that handler only. Report: it is written to the debug output as "Error: MESSAGE", kept in
    // errors(), and the loop goes on (the program's way). Rethrow: it leaves the call that advanced
    // the clock once the turn is over (the default on virtual time, so a test sees it where it happens).
    enum class ErrorPolicy { Report, Rethrow };
    void setErrorPolicy(ErrorPolicy policy) { errorPolicy_ = policy; }
    ErrorPolicy errorPolicy() const { return errorPolicy_; }
    // The event loop hands over what it caught around an input event; handled as the policy says.
    void reportError(std::exception_ptr error);
    // One handler of many failed (a listener, a frame script; `handling` names it): the others go on.
    // Report: written as "Error: MESSAGE (in HANDLING)". Rethrow: inside a task the first such error
    // leaves once the turn is over; outside one it leaves at once.
    void handlerFailed(std::exception_ptr error, const std::string& handling);
    // The messages reported, oldest first (the last kMaxErrorsKept).
    const std::vector<std::string>& errors() const { return errors_; }
    void clearErrors() { errors_.clear(); }
    static constexpr std::size_t kMaxErrorsKept = 100;

    // Virtual time only: moves the clock forward, running everything that falls due on the way.
    void advance(double ms);

    // The folder the game's relative data paths start from ("data/sound/..." stands for the data
    // folder's "sound/..."). Ends with "/" unless empty (the working folder).
    const std::string& applicationFolder() const { return dataFolder_.applicationFolder(); }
    // The data folder is "data" in `folder`.
    void setApplicationFolder(std::string folder);
    // The data folder, under any name; the application folder is the one that holds it.
    void setDataFolder(std::string folder);
    // Where the game's data names lead (see DataFolder).
    const DataFolder& dataFolder() const { return dataFolder_; }

    // Sound: silent playback on the clock until the backend installs a real device.
    SoundSystem& sound() { return *sound_; }
    void setSound(std::unique_ptr<SoundSystem> sound);

    NativeApp& native() { return *native_; }
    // The web view, GET requests and the connection check of the web screens.
    WebServices& web() { return *web_; }
    // Parsed .anim files shared by every loader of the run.
    const std::shared_ptr<AnimCache>& animCache() const { return animCache_; }

    // The display tree's root, the input that feeds it and the frame-script classes by name.
    Stage& stage() { return *stage_; }
    InputRouter& input() { return *input_; }
    FrameScriptRegistry& frameScripts() { return frameScripts_; }

    // The frame tick: every 1000 / frameRate ms (40 at 25 fps; missed ticks are skipped, not
    // caught up), tweens().update() → the stage's frame cycle → the input's hover refresh → the
    // render hook. startFrames() does nothing when the tick runs already.
    //
    // Frames that would change nothing are not run. After a frame with no tween, no change of the
    // scene and no frame asked for, the stage tells how many coming frames would change nothing but
    // the playing clips' frame numbers (Stage::unchangedFramesAhead): the tick sleeps through them,
    // or until a turn changes something, and the clips are moved on by the frames skipped before
    // anything reads them (a task, an input event, the caller of advance()). With nothing playing it
    // sleeps until a turn changes something. Frames that run keep their times.
    void startFrames();
    void stopFrames();
    bool framesRunning() const { return framesStarted_; }
    // Started, and the next frame time passes without a frame.
    bool framesAsleep() const;
    // The next frame runs even when the tree holds still (the backend's picture must be drawn again).
    void requestFrame();
    // For turns the scheduler does not run (an input event): before, the clips are moved on by the
    // frames skipped; after, the tick wakes when something may change a frame.
    void catchUpFrames();
    void wakeFramesIfNeeded();
    // One frame now, as the tick runs it.
    void tick();
    // Virtual time only: starts the tick when needed and advances the clock by n frame intervals.
    void runFrames(int n);
    std::uint64_t frameCount() const { return frameCount_; }
    double frameIntervalMs() const;
    // The backend draws the stage here after each frame.
    void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

private:
    void record(const std::string& message, const std::string& debugLine);
    void endTurn();
    void scheduleFrameAt(double dueMs);
    void planFrames(bool afterTask);
    void catchUpFrames(bool includingNow);

    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    Scheduler scheduler_;
    TweenEngine tweens_;
    std::unique_ptr<Random> random_;
    EndOfTurn endOfTurn_;
    OwnerScope ownScope_{scheduler_};
    WeakRef<OwnerScope> currentScope_;
    ErrorPolicy errorPolicy_;
    std::vector<std::string> errors_;
    // Rethrow: a handler's error held back until its turn is over.
    std::exception_ptr pendingError_;
    HandlerErrorSink previousHandlerSink_;
    Runtime* previous_ = nullptr;
    DataFolder dataFolder_;
    std::unique_ptr<NativeApp> native_;
    std::unique_ptr<WebServices> web_;
    std::shared_ptr<AnimCache> animCache_;
    std::unique_ptr<SoundSystem> sound_;
    // Declared last so the tree goes before the clock and tweens it may still refer to.
    FrameScriptRegistry frameScripts_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<InputRouter> input_;
    std::function<void()> renderHook_;
    TaskId frameTask_ = 0;
    bool framesStarted_ = false;
    double frameDueMs_ = 0;
    // The time of the last frame the clips show, run or skipped; frames fall on it plus whole intervals.
    double lastFrameMs_ = 0;
    // Frames after it that change nothing: skipped, not run.
    int skippableFrames_ = 0;
    bool frameRequested_ = false;
    // The scene as the last frame left it.
    std::uint64_t sceneAtFrame_ = 0;
    std::uint64_t frameCount_ = 0;
};

} // namespace runtime
