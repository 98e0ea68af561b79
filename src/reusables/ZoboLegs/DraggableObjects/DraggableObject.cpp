/*
 * Wraps a clip as a draggable, gates its input and tears it down again. Construction records the
 * clip's home position and depth, listens for press and rollover, and enables it last. Two
 * independent flags, enabled_ and inputLocked_, decide whether the cursor and rollover frames
 * respond, and setting either against input during a drag cancels that drag. Disposal also runs
 * from the destructor, and the enable and lock methods do nothing once it has begun.
 */
#include "reusables/ZoboLegs/DraggableObjects/DraggableObject.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/time/Tween.hpp"

#include <algorithm>

namespace zobolegs {

namespace {

std::shared_ptr<VisualObject> adopt(const std::shared_ptr<runtime::MovieClip>& clip) {
    return VisualObject::create(VisualObjectInitializer::create(clip));
}

std::shared_ptr<AudioObject> rollOverSoundOf(const std::string& fileName) {
    // Null stands for "no sound", so users of the result test the pointer before they play or
    // unload it.
    if (fileName.empty()) return nullptr;
    return AudioObject::create({fileName}, false, DraggableObject::ROLL_OVER_SOUND_CHANNEL);
}

} // namespace

std::shared_ptr<DraggableObject> DraggableObject::create(DraggableObjectInitializer& settings) {
    return std::make_shared<DraggableObject>(ConstructionKey{}, settings);
}

// Settings are copied into members, with the tween duration scaled from seconds to milliseconds:
// 0.5 becomes 500.
DraggableObject::DraggableObject(ConstructionKey, DraggableObjectInitializer& settings)
    : clip_(settings.draggableObject()), dropTestType_(settings.dropTestType),
      returnOnDropOutside_(settings.returnOnDropOutside), hideDraggedMCOnDrop_(settings.hideDraggedMCOnDrop),
      hideOriginalMCOnDrop_(settings.hideOriginalMCOnDrop),
      moveToFrontOnTweenPlay_(settings.moveToFrontOnTweenPlay), buttonMode_(settings.buttonMode),
      useHandCursor_(settings.useHandCursor), mouseCentered_(settings.mouseCentered),
      leaveOnTopAfterDrop_(settings.leaveOnTopAfterDrop), dragBoundingRect_(settings.dragBoundingRect),
      tweenDurationMs_(settings.tweenDuration * 1000), cursorOffset_(settings.draggedObjectCursorOffset),
      copyClass_(settings.draggableObjectClass) {
    // Checked before any wrapping or listening, because the home position and depth below have a
    // meaning only inside a parent.
    if (!clip_ || !clip_->parent())
        throw runtime::Error("DraggableObject : the clip to drag must be a clip inside a display container");
    visual_ = adopt(clip_);
    rollOverSound_ = rollOverSoundOf(settings.rollOverSoundFile);
    dropList_ = settings.dropList();
    home_ = {clip_->x(), clip_->y()};
    // The index at construction is the one restoreDepth() goes back to; later reordering of the
    // parent does not update it.
    depth_ = clip_->parent()->getChildIndex(*clip_);
    if (buttonMode_) clip_->stop();
    listen(*visual_, InputEvent::PRESSED, &DraggableObject::onPress);
    listen(*visual_, InputEvent::SELECT, &DraggableObject::onRollOver);
    listen(*visual_, InputEvent::DESELECT, &DraggableObject::onRollOut);
    enable();
}

DraggableObject::~DraggableObject() {
    dispose();
}

const std::string& DraggableObject::name() const {
    return clip_->name();
}

void DraggableObject::pointerLooks(bool on) {
    // Turning the looks off clears only the hand cursor; button mode, once set, is left on.
    clip_->setUseHandCursor(on && useHandCursor_);
    if (on) clip_->setButtonMode(true);
}

void DraggableObject::enable() {
    if (unloaded() || enabled_) return;
    enabled_ = true;
    // The cursor shows only while drags are accepted, so a locked draggable gets it at its unlock.
    if (!inputLocked_) pointerLooks(true);
}

void DraggableObject::disable() {
    if (unloaded() || !enabled_) return;
    enabled_ = false;
    pointerLooks(false);
    if (dragging_) cancelDrag();
}

void DraggableObject::lockInput() {
    if (unloaded() || inputLocked_) return;
    inputLocked_ = true;
    rollOverSoundArmed_ = false;
    pointerLooks(false);
    if (dragging_) cancelDrag();
}

void DraggableObject::unlockInput() {
    if (unloaded() || !inputLocked_) return;
    inputLocked_ = false;
    // The unlock is recorded even while disabled, so a later enable() can show the cursor. The
    // sound is not rearmed on that path: after lock, disable, unlock, enable it stays silent until
    // the next lock and unlock.
    if (!enabled_) return;
    pointerLooks(true);
    rollOverSoundArmed_ = true;
}

void DraggableObject::onRollOver(runtime::Event&) {
    // Frame 2 is the rollover look and frame 1 the normal one, used only in button mode.
    if (buttonMode_ && enabled_ && !inputLocked_) clip_->gotoAndStop(2);
    // enabled_ is deliberately not tested here: a disabled draggable still sounds, a locked or
    // dragged one does not.
    if (rollOverSound_ && rollOverSoundArmed_ && !inputLocked_ && !dragging_) rollOverSound_->play();
}

void DraggableObject::onRollOut(runtime::Event&) {
    if (buttonMode_ && enabled_ && !inputLocked_) clip_->gotoAndStop(1);
}

void DraggableObject::setRollOverFilename(const std::string& fileName) {
    if (rollOverSound_) rollOverSound_->unload();
    rollOverSound_ = unloaded() ? nullptr : rollOverSoundOf(fileName);
}

void DraggableObject::addDropListElement(runtime::DisplayObjectPtr target) {
    if (target) dropList_.push_back(std::move(target));
}

void DraggableObject::removeDropListElement(const runtime::DisplayObject& target) {
    const auto it =
        std::ranges::find_if(dropList_, [&target](const auto& entry) { return entry.get() == &target; });
    if (it != dropList_.end()) dropList_.erase(it);
}

void DraggableObject::reset() {
    clip_->setPosition(home_.x, home_.y);
    clip_->setVisible(true);
    restoreDepth();
}

void DraggableObject::restoreDepth() {
    runtime::DisplayObjectContainer* parent = clip_->parent();
    // With depth_ 5 and three children left, the clip goes to index 2. The clip is itself a child,
    // so the upper bound is at least 0.
    if (!parent) return;
    // A parent that lost children since puts the clip as deep as it now can.
    parent->setChildIndex(*clip_, std::clamp(depth_, 0, parent->numChildren() - 1));
}

void DraggableObject::dispose() {
    // Once; the scope ends here: no listener, tween or release watch of the draggable is left.
    if (!beginUnload(this)) return;
    // A drag ends where it is: a tween home would report a busy mode that never finishes.
    if (dragging_) endDrag();
    enabled_ = false;
    stopTween();
    busy_ = false;
    // Passing false drops the references to the copy without taking it off its parent.
    if (copyVisual_) forgetCopy(false);
    if (rollOverSound_) rollOverSound_->unload();
    rollOverSound_.reset();
    if (visual_) visual_->unload();
    clip_->setUseHandCursor(false);
}

void DraggableObject::send(const std::string& type, runtime::DisplayObjectPtr dropObject, bool withCopy) {
    DraggableObjectEvent event(type);
    // The own clip is reported even in copy mode; the copy travels in its own field, which is
    // filled only when withCopy is true.
    event.dragObject = clip_;
    event.dropObject = std::move(dropObject);
    if (withCopy) event.dragObjectDuplicate = copy_;
    dispatchEvent(event);
}

} // namespace zobolegs
