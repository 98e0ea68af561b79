#pragma once

#include "reusables/ZoboLegs/DraggableObjects/DraggableObjectEvent.hpp"
#include "reusables/ZoboLegs/DraggableObjects/DraggableObjectInitializer.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/LibraryClass.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/Geometry.hpp"
#include "runtime/display/MovieClip.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class Tween;
}

namespace zobolegs {

class AudioObject;
class VisualObject;

// Lets the child pick up a clip (or, in copy mode, a fresh library copy made for each drag), move it with
// the pointer and let it go over one of a list of targets. Sends the DraggableObjectEvent types.
//
// - A press on the clip starts a drag while the draggable is enabled, unlocked and no draggable anywhere is
//   busy: the clip (or the copy) is raised to the top of its parent and follows the pointer.
// - At the release the own clip goes back to its depth (unless leaveOnTopAfterDrop), the targets are put in
//   order of distance, nearest first, and the first that passes the drop test is hit: "objectDropped".
//   Over no target: "objectDroppedOutside" and, with returnOnDropOutside, the return tween home.
// - While a return or placement tween of any draggable runs, the application-wide busy flag is set and no
//   draggable starts a drag. It is one flag, not a count: the end of any tween or the disposal of any
//   draggable clears it.
// - lockInput() or disable() during a drag sends the clip home without a drop event.
//
// Shared-owned (create()); the owner calls dispose() when it is done with it (the destructor does it too).
// Every entry point may be reached from inside the draggable's own event handlers. What it listens to
// and its tweens are recorded in its scope.
class DraggableObject : public runtime::EventDispatcher, public runtime::Owner {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    static inline const std::string ROLL_OVER_SOUND_CHANNEL = "draggableObjectAudioChannel";

    // The settings' clip must be in a parent (else runtime::Error); the drop list is read from the
    // settings (names are resolved there). The draggable is enabled when it is returned.
    static std::shared_ptr<DraggableObject> create(DraggableObjectInitializer& settings);
    // Only create() builds draggables.
    DraggableObject(ConstructionKey, DraggableObjectInitializer& settings);
    ~DraggableObject() override;

    // Presses count again (while unlocked), with the hand cursor and the rollover frames.
    void enable();
    // Presses stop counting; a drag in progress goes home. The rollover sound still plays.
    void disable();
    // Like disable() and independent of it; the rollover sound stops too.
    void lockInput();
    // Presses, cursor, rollover frames and sound come back, only when enabled.
    void unlockInput();
    bool enabled() const { return enabled_; }
    bool inputLocked() const { return inputLocked_; }
    bool dragging() const { return dragging_; }

    // The return tween home (the copy in copy mode, which is removed at its end).
    void sendToInitialPosition();
    // The placement tween of the own clip to (x, y) in its parent's coordinates.
    void sendToFinalPosition(double x, double y);

    // A clip already in the list is appended again; removing takes the first entry only.
    void addDropListElement(runtime::DisplayObjectPtr target);
    void removeDropListElement(const runtime::DisplayObject& target);
    // In the order of the last release (nearest first).
    const std::vector<runtime::DisplayObjectPtr>& dropList() const { return dropList_; }

    // True once a drag or a placement tween has begun, false again once a return tween has begun.
    bool isRelocated() const { return relocated_; }
    // The own clip back at once: home position, visible, its depth. No tween, no event; the drag, the
    // copy and a running tween are left as they are.
    void reset();
    // Ends everything without reporting: a drag stops where it is, a tween stops without its end, the
    // shared busy flag is cleared, the own clip keeps its place on screen without input. A copy on screen
    // stays where it is. Nothing is sent, and nothing works afterwards.
    void dispose();
    bool disposed() const { return unloaded(); }

    const std::shared_ptr<runtime::MovieClip>& draggableObject() const { return clip_; }
    // The copy of the drag in progress or just ended; null without one.
    const std::shared_ptr<runtime::MovieClip>& draggableObjectDuplicate() const { return copy_; }
    // The own clip's instance name.
    const std::string& name() const;

    // Takes effect at the next enable() or unlockInput().
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }
    // For later drags.
    void setDragBoundingRect(std::optional<runtime::Rect> rect) { dragBoundingRect_ = rect; }
    // Replaces the rollover sound ("" for none); the earlier one is unloaded.
    void setRollOverFilename(const std::string& fileName);
    // The sequence played on rollover, on ROLL_OVER_SOUND_CHANNEL; null without one.
    const std::shared_ptr<AudioObject>& rollOverSound() const { return rollOverSound_; }
    // The home position of later return tweens and reset().
    void setInitialPosition(runtime::Point point) { home_ = point; }
    runtime::Point initialPosition() const { return home_; }

    // Whether a return or placement tween of any draggable is running.
    static bool busyMode() { return busy_; }

private:
    bool copyMode() const { return !copyClass_.empty(); }
    void onPress(runtime::Event&);
    void onRelease(runtime::Event&);
    void onRollOver(runtime::Event&);
    void onRollOut(runtime::Event&);
    void onTweenComplete(runtime::Event&);

    void startDrag();
    void startCopyDrag();
    void makeCopy();
    void forgetCopy(bool removeFromParent);
    void shiftByCursorOffset(runtime::DisplayObject& clip) const;
    void follow(runtime::MovieClip& clip);
    void stopFollowing();
    void listenForRelease(VisualObject& visual);
    // The drag stops: no more following, no release listeners, not dragging.
    void endDrag();
    void cancelDrag();
    void orderDropList(const runtime::DisplayObject& dropped);
    runtime::DisplayObjectPtr firstTargetHit(const runtime::DisplayObject& dropped) const;

    void startTween(const std::shared_ptr<runtime::MovieClip>& moving, runtime::Point to, bool removesCopy);
    void stopTween();
    void restoreDepth();
    void raiseOwnClipForTween();
    void pointerLooks(bool on);
    void send(const std::string& type, runtime::DisplayObjectPtr dropObject = nullptr, bool withCopy = true);

    std::shared_ptr<runtime::MovieClip> clip_;
    std::shared_ptr<VisualObject> visual_;
    std::shared_ptr<runtime::MovieClip> copy_;
    std::shared_ptr<VisualObject> copyVisual_;
    std::vector<runtime::DisplayObjectPtr> dropList_;

    std::string dropTestType_;
    bool returnOnDropOutside_;
    bool hideDraggedMCOnDrop_;
    bool hideOriginalMCOnDrop_;
    bool moveToFrontOnTweenPlay_;
    bool buttonMode_;
    bool useHandCursor_;
    bool mouseCentered_;
    bool leaveOnTopAfterDrop_;
    std::optional<runtime::Rect> dragBoundingRect_;
    double tweenDurationMs_;
    runtime::Point cursorOffset_;
    LibraryClass copyClass_;

    runtime::Point home_;
    int depth_ = 0;
    bool enabled_ = false;
    bool inputLocked_ = false;
    bool dragging_ = false;
    bool relocated_ = false;
    // The rollover sound plays on rollover; locking silences it, and only an unlock while enabled
    // brings it back.
    bool rollOverSoundArmed_ = true;

    std::shared_ptr<runtime::Tween> tween_;
    bool tweenRemovesCopy_ = false;
    std::shared_ptr<AudioObject> rollOverSound_;

    // One for the whole application: set while any draggable's tween runs.
    static inline bool busy_ = false;
};

using DraggableObjectPtr = std::shared_ptr<DraggableObject>;

} // namespace zobolegs
