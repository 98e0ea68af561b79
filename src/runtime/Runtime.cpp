/*
 * Ties one run's clock, scheduler, tweens, stage, input and sound together, and decides when a
 * frame has to run. The scheduler's hooks drive it: before a task the clips are moved past the
 * frames skipped so far, and after it the end-of-turn objects are released, a sleeping tick is
 * planned again and a held error is thrown. Frame times are counted from lastFrameMs_ in whole
 * intervals; planFrames() picks the next one to run, catchUpFrames() accounts for those slept
 * through, and tick() runs one. The newest runtime is the current one and hands that place back
 * when destroyed, so nested runtimes must end in reverse order of creation.
 */
#include "runtime/Runtime.hpp"

#include "runtime/anim/AnimCache.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputRouter.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/web/WebServices.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime {
namespace {
// Rethrowing is how the message inside an exception_ptr is reached; something thrown that is no
// std::exception gets the fixed text.
std::string messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

Runtime*& currentRuntime() {
    static Runtime* runtime = nullptr;
    return runtime;
}

std::unique_ptr<Clock> makeClock(Runtime::TimeKind kind) {
    if (kind == Runtime::TimeKind::Virtual) return std::make_unique<VirtualClock>();
    return std::make_unique<SystemClock>();
}
} // namespace

// The static_cast holds because makeClock() returns a VirtualClock for exactly that kind, and
// clock_ is declared, hence built, before the members that read it.
Runtime::Runtime(TimeKind time, std::uint64_t seed)
    : clock_(makeClock(time)),
      virtualClock_(time == TimeKind::Virtual ? static_cast<VirtualClock*>(clock_.get()) : nullptr),
      scheduler_(*clock_), tweens_(*clock_), random_(std::make_unique<SeededRandom>(seed)),
      errorPolicy_(time == TimeKind::Virtual ? ErrorPolicy::Rethrow : ErrorPolicy::Report),
      native_(std::make_unique<NativeApp>()), web_(std::make_unique<WebServices>(scheduler_)),
      animCache_(std::make_shared<AnimCache>()),
      sound_(std::make_unique<HeadlessSoundSystem>(scheduler_, "")), stage_(Stage::create()),
      input_(std::make_unique<InputRouter>(*stage_)) {
    previous_ = currentRuntime();
    currentRuntime() = this;
    scheduler_.setAfterEachTask([this] { endTurn(); });
    // A task reads the clips as the frames skipped before it left them.
    scheduler_.setBeforeEachTask([this] { catchUpFrames(false); });
    scheduler_.setErrorHandler([this](std::exception_ptr error) { reportError(error); });
    // The sink is shared by the whole program, so the one replaced is kept here and put back by
    // the destructor.
    previousHandlerSink_ = setHandlerErrorSink(
        [this](std::exception_ptr error, const std::string& handling) { handlerFailed(error, handling); });
}

Runtime::~Runtime() {
    stopFrames();
    ownScope_.end();
    // The router was built on a reference to the stage, so it goes first.
    input_.reset();
    // The tree goes while this runtime is still current: objects kept to the end of the turn are
    // released with it.
    stage_.reset();
    endOfTurn_.flush();
    sound_.reset();
    setHandlerErrorSink(std::move(previousHandlerSink_));
    currentRuntime() = previous_;
}

Runtime& Runtime::current() {
    if (!currentRuntime()) throw Error("Runtime.current() : no runtime exists.");
    return *currentRuntime();
}

bool Runtime::exists() {
    return currentRuntime() != nullptr;
}

// A scope that is gone or has ended counts as none, so callers get the runtime's own scope instead
// of registering with a dead one.
OwnerScope& Runtime::currentScope() {
    OwnerScope* scope = currentScope_.get();
    return scope && !scope->ended() ? *scope : ownScope_;
}

void Runtime::reportError(std::exception_ptr error) {
    if (!error) return;
    if (errorPolicy_ == ErrorPolicy::Rethrow) std::rethrow_exception(error);
    const std::string message = messageOf(error);
    record(message, "Error: " + message);
    // The failed turn's kept objects are released here too; under Rethrow the function has already
    // left.
    endOfTurn_.flush();
}

void Runtime::handlerFailed(std::exception_ptr error, const std::string& handling) {
    if (!error) return;
    if (errorPolicy_ == ErrorPolicy::Rethrow) {
        // With no task running there is no endTurn() to come that would deliver the error, so it
        // leaves at once.
        if (!scheduler_.runningTask()) std::rethrow_exception(error);
        // The first error of the turn wins; later ones are dropped, as they are often its
        // consequences and one exception alone can leave the turn.
        if (!pendingError_) pendingError_ = error;
        return;
    }
    const std::string message = messageOf(error);
    record(message, "Error: " + message + " (in " + handling + ")");
}

void Runtime::record(const std::string& message, const std::string& debugLine) {
    debugLog(debugLine);
    // With 100 messages held, the 101st pushes out the oldest.
    if (errors_.size() == kMaxErrorsKept) errors_.erase(errors_.begin());
    errors_.push_back(message);
}

// The throw comes last so that the release and the frame planning are done even when a handler
// failed. The exchange empties pendingError_ first, or the next turn would throw the same error
// again.
void Runtime::endTurn() {
    endOfTurn_.flush();
    if (framesAsleep()) planFrames(true);
    if (pendingError_) std::rethrow_exception(std::exchange(pendingError_, nullptr));
}

void Runtime::advance(double ms) {
    if (!virtualClock_) throw Error("Runtime.advance() : the clock is not virtual.");
    // What the caller changed since the last turn may need frames.
    catchUpFrames(true);
    wakeFramesIfNeeded();
    scheduler_.advanceTo(*virtualClock_, virtualClock_->nowMs() + ms);
    // Frames skipped on the way are shown in the clips' frame numbers as the caller reads them.
    catchUpFrames(true);
}

void Runtime::setApplicationFolder(std::string folder) {
    dataFolder_ = DataFolder::inApplicationFolder(std::move(folder));
}

void Runtime::setDataFolder(std::string folder) {
    dataFolder_ = DataFolder::at(std::move(folder));
}

void Runtime::setSound(std::unique_ptr<SoundSystem> sound) {
    if (!sound) throw Error("Runtime.setSound() : a sound system is required.");
    // The old system is silenced before it is destroyed; a null argument has been refused by then,
    // which leaves the current sound playing.
    sound_->stopAll();
    sound_ = std::move(sound);
}

// 25 fps gives 40 ms, and a rate of zero or less falls back to the same 40.
double Runtime::frameIntervalMs() const {
    const double fps = stage_->frameRate();
    return fps > 0 ? 1000.0 / fps : 40.0;
}

void Runtime::startFrames() {
    if (framesStarted_) return;
    framesStarted_ = true;
    // Frame times count from this moment, so the first frame comes one whole interval later.
    lastFrameMs_ = scheduler_.nowMs();
    skippableFrames_ = 0;
    scheduleFrameAt(lastFrameMs_ + frameIntervalMs());
}

void Runtime::scheduleFrameAt(double dueMs) {
    if (frameTask_) scheduler_.cancel(frameTask_);
    frameDueMs_ = dueMs;
    frameTask_ = scheduler_.callEvery(
        std::max(0.0, dueMs - scheduler_.nowMs()), frameIntervalMs(),
        [this] {
            tick();
            if (!frameTask_) return; // stopped by the frame
            // The repeating task comes round again one interval on. Noting that lets planFrames()
            // leave it in place when the next frame is due just then.
            frameDueMs_ = lastFrameMs_ + frameIntervalMs();
            planFrames(true);
        },
        true);
}

void Runtime::stopFrames() {
    // Cleared before the early return, because a tick with nothing playing has no task yet still
    // counts as started.
    framesStarted_ = false;
    skippableFrames_ = 0;
    if (!frameTask_) return;
    scheduler_.cancel(frameTask_);
    frameTask_ = 0;
}

void Runtime::requestFrame() {
    // Just a flag: a sleeping tick sees it when planFrames() next runs, at the end of the task or
    // in wakeFramesIfNeeded().
    frameRequested_ = true;
}

bool Runtime::framesAsleep() const {
    // There are two ways to sleep: no task at all, or a task set beyond frames that may be
    // skipped.
    return framesStarted_ && (!frameTask_ || skippableFrames_ > 0);
}

void Runtime::catchUpFrames() {
    catchUpFrames(false);
}

// Moves the clips past the frame times gone by, at most skippableFrames_ of them. With 40 ms
// frames and the last at 0, time 100 gives 2 either way; at exactly 80, includingNow gives 2 and a
// task gets 1, since the frame due at 80 may still follow it. The 1e-9 keeps rounding noise from
// shifting a time that lies on a frame.
void Runtime::catchUpFrames(bool includingNow) {
    if (skippableFrames_ == 0) return;
    const double elapsed = (scheduler_.nowMs() - lastFrameMs_) / frameIntervalMs();
    const double passed = includingNow ? std::floor(elapsed + 1e-9) : std::ceil(elapsed - 1e-9) - 1;
    const int frames = static_cast<int>(std::clamp(passed, 0.0, double(skippableFrames_)));
    if (frames == 0) return;
    stage_->skipUnchangedFrames(frames);
    lastFrameMs_ += frames * frameIntervalMs();
    skippableFrames_ -= frames;
}

void Runtime::wakeFramesIfNeeded() {
    if (framesAsleep()) planFrames(false);
}

void Runtime::planFrames(bool afterTask) {
    if (!framesStarted_) return;
    const bool changed =
        frameRequested_ || tweens_.runningCount() > 0 || stage_->sceneVersion() != sceneAtFrame_;
    // Zero means the very next frame must run.
    const int unchanged = changed ? 0 : stage_->unchangedFramesAhead();
    if (unchanged == Stage::kNoChangeAhead) {
        // Nothing plays: no frame until a turn changes something.
        if (frameTask_) scheduler_.cancel(frameTask_);
        frameTask_ = 0;
        skippableFrames_ = 0;
        return;
    }
    // Frames keep their times, asleep or not: the next one run is the first that may change
    // something, on the frame times counted from the last. One that falls on this very time follows
    // the task that woke it; between turns, the frame of this time is past already.
    const double interval = frameIntervalMs();
    double elapsed = (scheduler_.nowMs() - lastFrameMs_) / interval;
    // Last frame at 0, 40 ms frames, woken at 200: after a task lastFrameMs_ becomes 160 and the
    // frame falls due at 200 itself; between turns it becomes 200 and the next is due at 240.
    if (!frameTask_) {
        // The frame times slept through passed with nothing to change.
        const double passed = afterTask ? std::ceil(elapsed - 1e-9) - 1 : std::floor(elapsed + 1e-9);
        lastFrameMs_ += std::max(0.0, passed) * interval;
        elapsed = (scheduler_.nowMs() - lastFrameMs_) / interval;
    }
    const double firstToCome =
        std::max(1.0, afterTask ? std::ceil(elapsed - 1e-9) : std::floor(elapsed + 1e-9) + 1);
    // Three unchanged frames ahead give 4 steps: 3 are skippable and the fourth runs 160 ms after
    // the last. After a change it is 1 step, none skippable. firstToCome keeps the due time from
    // lying in the past.
    const double steps = std::max(double(unchanged) + 1, firstToCome);
    skippableFrames_ = static_cast<int>(std::min(double(unchanged), steps - 1));
    const double due = lastFrameMs_ + steps * interval;
    // The tick runs on frame by frame, as it does while things change.
    if (frameTask_ && frameDueMs_ == due) return;
    scheduleFrameAt(due);
}

// Runs one frame in a fixed order: tweens move things, the stage plays its cycle, the input looks
// at the result, then the hook draws it.
void Runtime::tick() {
    ++frameCount_;
    catchUpFrames(false);
    const double interval = frameIntervalMs();
    // Moves on by whole intervals, so a late frame keeps the rhythm: last at 0 and now 130 gives
    // 120, and the next is due at 160, not 170.
    lastFrameMs_ +=
        std::max(0.0, std::floor((scheduler_.nowMs() - lastFrameMs_) / interval + 1e-9)) * interval;
    skippableFrames_ = 0;
    // Cleared before the frame's work, so a request made during it holds for the next frame.
    frameRequested_ = false;
    tweens_.update();
    stage_->runFrameCycle();
    input_->refresh();
    if (renderHook_) renderHook_();
    // Taken last, so what the frame itself changed does not count as a new change and keep the
    // tick awake.
    sceneAtFrame_ = stage_->sceneVersion();
}

void Runtime::runFrames(int n) {
    if (!virtualClock_) throw Error("Runtime.runFrames() : the clock is not virtual.");
    startFrames();
    // Advances one interval at a time and asks for its length again, so a frame rate changed on
    // the way is followed. A sleeping tick may run fewer than n frames.
    for (int i = 0; i < n; ++i)
        advance(frameIntervalMs());
}

} // namespace runtime
