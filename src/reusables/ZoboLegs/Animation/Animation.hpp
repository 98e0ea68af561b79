#pragma once

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"

#include <memory>
#include <string>

namespace runtime {
class MovieClip;
}

namespace zobolegs {

class AudioObject;

// A visual object whose clip, or one named clip inside it, is played once to its last frame, optionally
// with a sound; at the last frame the clip is stopped there and "animationFinished" is sent. The sound is
// not tied to the end: whichever finishes first, the other plays on.
class Animation : public VisualObject {
public:
    static inline const std::string ANIMATION_FINISHED = "animationFinished";
    static inline const std::string SOUND_CHANNEL = "animationSoundChannel";

    // With a sound name, a sound of that one file is made first (not started, on SOUND_CHANNEL at the
    // default volume), then the visual object is built from the record.
    Animation(ConstructionKey key, VisualObjectInitializerPtr initializer, const std::string& soundName = {});
    ~Animation() override;
    static std::shared_ptr<Animation> create(VisualObjectInitializerPtr initializer,
                                             const std::string& soundName = {}) {
        return make<Animation>(std::move(initializer), soundName);
    }

    // Call once the content is ready. Starts the sound, then: with no child name, plays the content to its
    // end; with one, sends the container (the content when none is given) to containerFrame, stops it there
    // and, once that frame is built, watches its child of that name, which plays by its own timeline. A
    // missing child raises runtime::Error naming the child and the content clip.
    void playAnimation(const std::string& childName = {}, int containerFrame = 1,
                       std::shared_ptr<runtime::MovieClip> container = nullptr);

    const std::shared_ptr<AudioObject>& animationSound() const { return _animationSound; }

protected:
    void unloading() override;

private:
    void onContainerFrameConstructed(runtime::Event& event);
    void onWatchedClipExitFrame(runtime::Event& event);
    void watch(const std::shared_ptr<runtime::MovieClip>& clip);
    void endWatches();

    std::shared_ptr<AudioObject> _animationSound;
    std::weak_ptr<runtime::MovieClip> watchedClip_;
    std::weak_ptr<runtime::MovieClip> watchedContainer_;
    std::string childName_;
};

} // namespace zobolegs
