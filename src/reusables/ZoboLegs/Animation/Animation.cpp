/*
 * Plays a clip once and reports its end by watching frame events instead of a timer. playAnimation
 * either watches the content directly or first waits for a container frame to be built, then looks
 * up the named child and watches that. Both routes meet in watch(), whose exit-frame handler stops
 * the clip on its last frame and sends ANIMATION_FINISHED. The clips are held by weak pointers, so
 * a clip that goes away simply ends its watch without an event.
 */
#include "reusables/ZoboLegs/Animation/Animation.hpp"

#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"

#include <exception>

namespace zobolegs {

Animation::Animation(ConstructionKey key, VisualObjectInitializerPtr initializer,
                     const std::string& soundName)
    : VisualObject(key, std::move(initializer)) {
    // The visual object's own start runs after this constructor (see VisualObject::make), so the sound
    // is made first, as the order of events expects.
    if (!soundName.empty())
        _animationSound =
            AudioObject::create({soundName}, false, SOUND_CHANNEL, false, AudioObject::DEFAULT_VOLUME);
}

Animation::~Animation() {
    endWatches();
}

void Animation::playAnimation(const std::string& childName, int containerFrame,
                              std::shared_ptr<runtime::MovieClip> container) {
    if (_animationSound) _animationSound->play();
    if (childName.empty()) {
        const auto clip = content();
        // The lines below use the clip without another check, so they rely on this call not
        // returning when there is no content.
        if (!clip) _enforceContentAvailability();
        // Listening starts before play, so no exit-frame event of the run can be missed.
        watch(clip);
        clip->play();
        return;
    }
    childName_ = childName;
    if (!container) container = content();
    if (!container) _enforceContentAvailability();
    // One container at most is awaited; a newer call replaces the older wait.
    if (const auto previous = watchedContainer_.lock())
        unlisten(*previous, runtime::DisplayEvent::FRAME_CONSTRUCTED,
                 &Animation::onContainerFrameConstructed);
    watchedContainer_ = container;
    // Going to another frame builds it inside the call; going to the frame it stands on builds nothing,
    // and the next frame's construction notice comes with the next tick.
    listen(*container, runtime::DisplayEvent::FRAME_CONSTRUCTED, &Animation::onContainerFrameConstructed);
    container->gotoAndStop(containerFrame);
}

void Animation::onContainerFrameConstructed(runtime::Event&) {
    const auto container = watchedContainer_.lock();
    if (!container) return;
    // The wait is for one frame only. It is ended before the lookup, so a missing child raises its
    // error once and not again at later frames.
    unlisten(*container, runtime::DisplayEvent::FRAME_CONSTRUCTED, &Animation::onContainerFrameConstructed);
    watchedContainer_.reset();
    const auto clip = runtime::childClip(*container, childName_);
    if (!clip) {
        const auto own = content();
        throw runtime::Error("Animation Error: " + childName_ + " nu a fost gasit in " +
                             (own ? own->name() : "") + ".");
    }
    watch(clip);
}

// Replaces the clip watched so far. The clip is not started here: playAnimation starts the content
// itself, while a named child runs by its own timeline.
void Animation::watch(const std::shared_ptr<runtime::MovieClip>& clip) {
    if (const auto previous = watchedClip_.lock())
        unlisten(*previous, runtime::DisplayEvent::EXIT_FRAME, &Animation::onWatchedClipExitFrame);
    watchedClip_ = clip;
    listen(*clip, runtime::DisplayEvent::EXIT_FRAME, &Animation::onWatchedClipExitFrame);
}

void Animation::onWatchedClipExitFrame(runtime::Event&) {
    const auto clip = watchedClip_.lock();
    // For a clip of 12 frames, the exits of frames 1 to 11 return here and the exit of frame 12
    // goes on to the end.
    if (!clip || clip->currentFrame() != clip->totalFrames()) return;
    unlisten(*clip, runtime::DisplayEvent::EXIT_FRAME, &Animation::onWatchedClipExitFrame);
    // The watch is cleared before the event goes out, so a listener may call playAnimation again
    // and its new watch survives.
    watchedClip_.reset();
    clip->stop();
    dispatchEvent(ANIMATION_FINISHED);
}

// May be called repeatedly: once both weak pointers are empty it does nothing, as when the
// destructor follows unloading.
void Animation::endWatches() {
    if (const auto clip = watchedClip_.lock())
        unlisten(*clip, runtime::DisplayEvent::EXIT_FRAME, &Animation::onWatchedClipExitFrame);
    watchedClip_.reset();
    // A frame change still awaited would otherwise start a watch on an unloaded object.
    if (const auto container = watchedContainer_.lock())
        unlisten(*container, runtime::DisplayEvent::FRAME_CONSTRUCTED,
                 &Animation::onContainerFrameConstructed);
    watchedContainer_.reset();
}

void Animation::unloading() {
    if (_animationSound) _animationSound->unload();
    // An error while detaching is only logged, so that the base class still gets to unload.
    try {
        endWatches();
    } catch (const std::exception& error) {
        runtime::debugLog(std::string("Animation.unload() error : ") + error.what());
    }
    VisualObject::unloading();
}

} // namespace zobolegs
