/*
 * Plays the graphics once and decides when to leave. They are held on frame 1 until the UI has
 * loaded, then a check on each frame looks for the last one. With leaveOnTaskAndAnimation_,
 * whichever of task and animation ends second starts waitStep; otherwise leaveOnAnimation_ lets
 * the animation alone start it. With both off, ANIMATION_FINISHED is sent and leaving waits for a
 * call to loadNextModule.
 */
#include "reusables/ZoboLegs/Modules/SpecializedModules/AnimationModule.hpp"

#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/display/DisplayEvents.hpp"

namespace zobolegs {

// Changes the caller's settings object itself, not a copy, so the detector stays off in it
// afterwards.
std::shared_ptr<ModuleInitializer>
AnimationModule::withoutPatience(std::shared_ptr<ModuleInitializer> settings) {
    // The mascot of an animation gets no patience timer; set before the base builds it.
    settings->inputActivityDetectorEnabled = false;
    return settings;
}

AnimationModule::AnimationModule(std::shared_ptr<ModuleInitializer> settings,
                                 std::shared_ptr<WindowMenu> windowMenu, bool leaveOnTaskAndAnimation,
                                 bool leaveOnAnimation)
    : Module(withoutPatience(std::move(settings)), std::move(windowMenu)),
      leaveOnTaskAndAnimation_(leaveOnTaskAndAnimation), leaveOnAnimation_(leaveOnAnimation) {
    using E = ModuleEvent;
    addEventListener(E::MODULE_GRAPHICS_ADDED_TO_STAGE, this, &AnimationModule::graphicsAdded);
    addEventListener(E::ZOBO_STATES_CONSTRUCTED, this, &AnimationModule::zoboBuilt);
    addEventListener(E::MODULE_UI_LOADED, this, &AnimationModule::uiLoaded);
    if (leaveOnTaskAndAnimation_) {
        addEventListener(E::MODULE_TASK_AUDIO_SEQUENCE_COMPLETE, this, &AnimationModule::taskFinished);
        addEventListener(E::MODULE_TASK_INTERRUPTED, this, &AnimationModule::loadNextModule);
    }
}

void AnimationModule::graphicsAdded() {
    if (_graphics) _graphics->gotoAndStop(1);
}

void AnimationModule::zoboBuilt() {
    if (_hideZobo && _zoboStates) _zoboStates->hide();
}

void AnimationModule::uiLoaded() {
    if (!_graphics) return;
    frameWatch_ =
        listen(*_graphics, runtime::DisplayEvent::ENTER_FRAME, [this](runtime::Event&) { frameTick(); });
    _graphics->gotoAndPlay(1);
}

void AnimationModule::stopWatching() {
    if (frameWatch_ && _graphics)
        scope().unlisten(*_graphics, runtime::DisplayEvent::ENTER_FRAME, frameWatch_);
    frameWatch_ = 0;
}

void AnimationModule::frameTick() {
    if (!_graphics || _graphics->currentFrame() != _graphics->totalFrames()) return;
    // Dropped first, so the end of the animation is handled once.
    stopWatching();
    animationFinished_ = true;
    if ((leaveOnTaskAndAnimation_ && taskFinished_) || (!leaveOnTaskAndAnimation_ && leaveOnAnimation_))
        waitStep();
    // With a wait of 0, waitStep has already asked for the next module, and a listener may have
    // unloaded this one.
    if (unloaded()) return;
    if (_graphics) _graphics->stop();
    dispatchEvent(ANIMATION_FINISHED);
}

void AnimationModule::taskFinished() {
    taskFinished_ = true;
    // If the task ends at frame 40 of 60, only the flag is set here, and frameTick calls waitStep
    // at frame 60.
    if (animationFinished_) waitStep();
}

void AnimationModule::waitStep() {
    if (_graphics) Utils::stopClipInDepth(*_graphics);
    if (_waitTimeAfterAnimation == 0) {
        loadNextModule();
        return;
    }
    waitTimer_ = callLater(_waitTimeAfterAnimation, [this] {
        // Cleared first, so loadNextModule does not try to cancel the call now running.
        waitTimer_ = 0;
        loadNextModule();
    });
}

void AnimationModule::loadNextModule() {
    if (unloaded()) return;
    if (_graphics) Utils::stopClipInDepth(*_graphics);
    cancelCall(waitTimer_);
    // When leaving before the last frame, this keeps frameTick from reporting an end later.
    if (!animationFinished_) stopWatching();
    if (_graphics) _graphics->stop();
    dispatchEvent(ModuleEvent::LOAD_NEXT_MODULE);
}

} // namespace zobolegs
