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
    scheduler_.setErrorHandler([this](std::exception_ptr error) { reportError(error); });
    previousHandlerSink_ = setHandlerErrorSink(
        [this](std::exception_ptr error, const std::string& handling) { handlerFailed(error, handling); });
}

Runtime::~Runtime() {
    stopFrames();
    ownScope_.end();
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

OwnerScope& Runtime::currentScope() {
    OwnerScope* scope = currentScope_.get();
    return scope && !scope->ended() ? *scope : ownScope_;
}

void Runtime::reportError(std::exception_ptr error) {
    if (!error) return;
    if (errorPolicy_ == ErrorPolicy::Rethrow) std::rethrow_exception(error);
    const std::string message = messageOf(error);
    record(message, "Error: " + message);
    endOfTurn_.flush();
}

void Runtime::handlerFailed(std::exception_ptr error, const std::string& handling) {
    if (!error) return;
    if (errorPolicy_ == ErrorPolicy::Rethrow) {
        if (!scheduler_.runningTask()) std::rethrow_exception(error);
        if (!pendingError_) pendingError_ = error;
        return;
    }
    const std::string message = messageOf(error);
    record(message, "Error: " + message + " (in " + handling + ")");
}

void Runtime::record(const std::string& message, const std::string& debugLine) {
    debugLog(debugLine);
    if (errors_.size() == kMaxErrorsKept) errors_.erase(errors_.begin());
    errors_.push_back(message);
}

void Runtime::endTurn() {
    endOfTurn_.flush();
    wakeFrames(true);
    if (pendingError_) std::rethrow_exception(std::exchange(pendingError_, nullptr));
}

void Runtime::advance(double ms) {
    if (!virtualClock_) throw Error("Runtime.advance() : the clock is not virtual.");
    // What the caller changed since the last turn may need frames.
    wakeFramesIfNeeded();
    scheduler_.advanceTo(*virtualClock_, virtualClock_->nowMs() + ms);
}

void Runtime::setApplicationFolder(std::string folder) {
    dataFolder_ = DataFolder::inApplicationFolder(std::move(folder));
}

void Runtime::setDataFolder(std::string folder) {
    dataFolder_ = DataFolder::at(std::move(folder));
}

void Runtime::setSound(std::unique_ptr<SoundSystem> sound) {
    if (!sound) throw Error("Runtime.setSound() : a sound system is required.");
    sound_->stopAll();
    sound_ = std::move(sound);
}

double Runtime::frameIntervalMs() const {
    const double fps = stage_->frameRate();
    return fps > 0 ? 1000.0 / fps : 40.0;
}

void Runtime::startFrames() {
    if (framesRunning()) return;
    frameOriginMs_ = scheduler_.nowMs();
    scheduleFrames(frameIntervalMs());
}

void Runtime::scheduleFrames(double firstDelayMs) {
    frameTask_ = scheduler_.callEvery(
        firstDelayMs, frameIntervalMs(),
        [this] {
            tick();
            if (!frameTask_ || frameCouldChange()) return;
            scheduler_.cancel(frameTask_);
            frameTask_ = 0;
            framesAsleep_ = true;
            asleepSinceMs_ = scheduler_.nowMs();
        },
        true);
}

void Runtime::stopFrames() {
    framesAsleep_ = false;
    if (!frameTask_) return;
    scheduler_.cancel(frameTask_);
    frameTask_ = 0;
}

void Runtime::requestFrame() {
    frameRequested_ = true;
}

bool Runtime::frameCouldChange() const {
    return frameRequested_ || tweens_.runningCount() > 0 || stage_->sceneVersion() != sceneAtFrame_ ||
           stage_->hasFrameWork();
}

void Runtime::wakeFramesIfNeeded() {
    wakeFrames(false);
}

void Runtime::wakeFrames(bool afterTask) {
    if (!framesAsleep_ || !frameCouldChange()) return;
    framesAsleep_ = false;
    // The next frame comes when it would have come had the tick never slept: the frames that do run
    // keep their times, on the window and on virtual time alike. One due at this very time follows
    // the task that woke it; between turns, the time's frame is past already.
    const double interval = frameIntervalMs(), now = scheduler_.nowMs();
    double intervals = std::max(1.0, std::ceil((now - frameOriginMs_) / interval - 1e-9));
    const double due = frameOriginMs_ + intervals * interval;
    if (due <= asleepSinceMs_ || (!afterTask && due <= now)) ++intervals;
    scheduleFrames(std::max(0.0, frameOriginMs_ + intervals * interval - now));
}

void Runtime::tick() {
    ++frameCount_;
    frameRequested_ = false;
    tweens_.update();
    stage_->runFrameCycle();
    input_->refresh();
    if (renderHook_) renderHook_();
    sceneAtFrame_ = stage_->sceneVersion();
}

void Runtime::runFrames(int n) {
    if (!virtualClock_) throw Error("Runtime.runFrames() : the clock is not virtual.");
    startFrames();
    for (int i = 0; i < n; ++i)
        advance(frameIntervalMs());
}

} // namespace runtime
