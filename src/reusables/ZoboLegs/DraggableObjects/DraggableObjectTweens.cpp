// The tweens that bring a clip home or to its place, and the shared busy flag around them.
#include "reusables/ZoboLegs/DraggableObjects/DraggableObject.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/time/Tween.hpp"

namespace zobolegs {

void DraggableObject::sendToInitialPosition() {
    if (unloaded()) return;
    // A tween and the pointer must not move the clip together.
    if (dragging_) endDrag();
    relocated_ = false;
    busy_ = true;
    // In copy mode the copy flies home; when there is none (not dragged yet, or removed at a hit) the own
    // clip is the one away from home.
    const bool movesCopy = copyMode() && copy_;
    if (!copyMode()) raiseOwnClipForTween();
    startTween(movesCopy ? copy_ : clip_, home_, movesCopy);
    send(DraggableObjectEvent::BUSY_MODE_STARTED);
}

void DraggableObject::sendToFinalPosition(double x, double y) {
    if (unloaded()) return;
    if (dragging_) endDrag();
    relocated_ = true;
    busy_ = true;
    if (!copyMode()) raiseOwnClipForTween();
    startTween(clip_, {x, y}, false);
    send(DraggableObjectEvent::BUSY_MODE_STARTED, nullptr, false);
}

void DraggableObject::raiseOwnClipForTween() {
    if (moveToFrontOnTweenPlay_ && clip_->parent()) clip_->parent()->raiseToTop(*clip_);
}

void DraggableObject::startTween(const std::shared_ptr<runtime::MovieClip>& moving, runtime::Point to,
                                 bool removesCopy) {
    stopTween();
    const runtime::Point from{moving->x(), moving->y()};
    runtime::TweenProperty progress;
    // The tween watches the clip below: it stops when the clip goes, so the clip is there while it runs.
    progress.set = [clip = moving.get(), from, to](double t) {
        clip->setPosition(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    };
    progress.from = 0;
    progress.to = 1;
    tween_ =
        std::make_shared<runtime::Tween>(runtime::Runtime::current().tweens(),
                                         std::vector<runtime::TweenProperty>{progress}, tweenDurationMs_);
    tween_->watchTarget(moving->lifetime());
    listen(*tween_, runtime::Tween::COMPLETE, &DraggableObject::onTweenComplete);
    tweenRemovesCopy_ = removesCopy;
    tween_->start();
}

void DraggableObject::stopTween() {
    if (!tween_) return;
    unlisten(*tween_, runtime::Tween::COMPLETE, &DraggableObject::onTweenComplete);
    tween_->stop();
    tween_.reset();
}

void DraggableObject::onTweenComplete(runtime::Event&) {
    // The tween itself stays alive until its dispatch returns.
    tween_.reset();
    if (tweenRemovesCopy_) forgetCopy(true);
    tweenRemovesCopy_ = false;
    busy_ = false;
    if (!copyMode() && moveToFrontOnTweenPlay_) restoreDepth();
    send(DraggableObjectEvent::BUSY_MODE_FINISHED);
}

} // namespace zobolegs
