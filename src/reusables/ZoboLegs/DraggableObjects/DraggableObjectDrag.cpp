// The drag itself: the press that starts it, following the pointer, the release and its drop test.
#include "reusables/ZoboLegs/DraggableObjects/DraggableObject.hpp"

#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "reusables/ZoboLegs/utils/Geometry.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/InputRouter.hpp"

#include <limits>

namespace zobolegs {

namespace {

runtime::Point stageCentreOf(const runtime::DisplayObject& object) {
    const runtime::Rect box = object.getBounds(*object.stage());
    return {box.x + box.width / 2, box.y + box.height / 2};
}

} // namespace

void DraggableObject::onPress(runtime::Event&) {
    if (unloaded() || !enabled_ || inputLocked_ || busy_ || dragging_) return;
    if (copyMode())
        startCopyDrag();
    else
        startDrag();
}

void DraggableObject::startDrag() {
    dragging_ = true;
    if (!mouseCentered_) shiftByCursorOffset(*clip_);
    clip_->parent()->raiseToTop(*clip_);
    follow(*clip_);
    send(DraggableObjectEvent::OBJECT_DRAG_STARTED);
    // A handler may have ended the drag already (a lock, a disposal).
    if (!dragging_) return;
    relocated_ = true;
    listenForRelease(*visual_);
}

void DraggableObject::startCopyDrag() {
    // The copy first: a class that cannot be made leaves no drag behind.
    makeCopy();
    dragging_ = true;
    send(DraggableObjectEvent::OBJECT_DRAG_STARTED);
    if (!dragging_ || !copyVisual_) return;
    relocated_ = true;
    listenForRelease(*copyVisual_);
    // The press happened on the own clip: the copy counts as pressed so that a release off it is
    // reported as a release outside.
    copyVisual_->setIsPressed(true);
}

void DraggableObject::makeCopy() {
    // A copy left on screen by the previous drag stays there, forgotten.
    if (copy_) forgetCopy(false);
    runtime::DisplayObjectContainer& parent = *clip_->parent();
    copy_ = copyClass_.instantiate();
    parent.addChild(copy_);
    copy_->setPosition(clip_->x(), clip_->y());
    if (!mouseCentered_) shiftByCursorOffset(*copy_);
    copyVisual_ = VisualObject::create(VisualObjectInitializer::create(copy_));
    parent.raiseToTop(*copy_);
    follow(*copy_);
}

void DraggableObject::forgetCopy(bool removeFromParent) {
    if (copyVisual_) {
        unlisten(*copyVisual_, InputEvent::RELEASED, &DraggableObject::onRelease);
        unlisten(*copyVisual_, InputEvent::RELEASED_OUTSIDE, &DraggableObject::onRelease);
        copyVisual_->unload();
    }
    if (removeFromParent && copy_ && copy_->parent()) copy_->parent()->removeChild(*copy_);
    copyVisual_.reset();
    copy_.reset();
}

void DraggableObject::shiftByCursorOffset(runtime::DisplayObject& clip) const {
    // The offset's y is taken away: with the default (0, -50) the clip moves 50 points down the screen.
    clip.setPosition(clip.x() + cursorOffset_.x, clip.y() - cursorOffset_.y);
}

void DraggableObject::follow(runtime::MovieClip& clip) {
    runtime::Runtime::current().input().startDrag(clip, mouseCentered_, dragBoundingRect_);
}

void DraggableObject::stopFollowing() {
    if (!runtime::Runtime::exists()) return;
    runtime::InputRouter& input = runtime::Runtime::current().input();
    runtime::DisplayObject* followed = input.dragged();
    if (followed && (followed == clip_.get() || followed == copy_.get())) input.stopDrag();
}

void DraggableObject::listenForRelease(VisualObject& visual) {
    listen(visual, InputEvent::RELEASED, &DraggableObject::onRelease);
    listen(visual, InputEvent::RELEASED_OUTSIDE, &DraggableObject::onRelease);
}

void DraggableObject::endDrag() {
    stopFollowing();
    unlisten(*visual_, InputEvent::RELEASED, &DraggableObject::onRelease);
    unlisten(*visual_, InputEvent::RELEASED_OUTSIDE, &DraggableObject::onRelease);
    if (copyVisual_) {
        unlisten(*copyVisual_, InputEvent::RELEASED, &DraggableObject::onRelease);
        unlisten(*copyVisual_, InputEvent::RELEASED_OUTSIDE, &DraggableObject::onRelease);
    }
    dragging_ = false;
}

void DraggableObject::cancelDrag() {
    endDrag();
    sendToInitialPosition();
}

void DraggableObject::onRelease(runtime::Event&) {
    if (unloaded() || !enabled_ || inputLocked_ || !dragging_) return;
    // Another draggable's tween began during this drag: no drop is tested while one runs, and the clip
    // must not stay stuck to a pointer that is up, so it goes home.
    if (busy_) {
        cancelDrag();
        return;
    }
    endDrag();
    const std::shared_ptr<runtime::MovieClip> dropped = copy_ ? copy_ : clip_;
    if (!leaveOnTopAfterDrop_) restoreDepth();
    orderDropList(*dropped);
    if (runtime::DisplayObjectPtr target = firstTargetHit(*dropped)) {
        if (hideDraggedMCOnDrop_) {
            if (copyMode())
                forgetCopy(true);
            else
                clip_->setVisible(false);
        }
        if (hideOriginalMCOnDrop_ && copyMode()) clip_->setVisible(false);
        send(DraggableObjectEvent::OBJECT_DROPPED, target);
        return;
    }
    send(DraggableObjectEvent::OBJECT_DROPPED_OUTSIDE);
    if (returnOnDropOutside_ && !unloaded()) sendToInitialPosition();
}

void DraggableObject::orderDropList(const runtime::DisplayObject& dropped) {
    const runtime::Stage* stage = dropped.stage();
    if (!stage) return;
    // With the clip centred on the pointer the pointer is where the child aims; otherwise the middle of
    // the own clip, which in copy mode is the one that stayed home (the copy, should the own clip have
    // left the stage).
    const runtime::DisplayObject& measured = clip_->stage() ? *clip_ : dropped;
    const runtime::Point reference =
        mouseCentered_ ? runtime::Point{stage->mouseX(), stage->mouseY()} : stageCentreOf(measured);
    std::vector<double> distances;
    distances.reserve(dropList_.size());
    for (const auto& target : dropList_)
        distances.push_back(target->stage() ? Geometry::getDistance(reference, stageCentreOf(*target))
                                            : std::numeric_limits<double>::infinity());
    dropList_ = Utils::parallelSort(dropList_, distances);
}

runtime::DisplayObjectPtr DraggableObject::firstTargetHit(const runtime::DisplayObject& dropped) const {
    const runtime::Stage* stage = dropped.stage();
    if (!stage) return nullptr;
    for (const auto& target : dropList_) {
        if (!target->stage()) continue;
        if (dropTestType_ == DraggableObjectInitializer::MOUSE_DROP_TEST) {
            if (target->hitTestPoint(stage->mouseX(), stage->mouseY(), true)) return target;
        } else if (dropTestType_ == DraggableObjectInitializer::CLIP_DROP_TEST) {
            if (target->hitTestObject(dropped)) return target;
        }
    }
    return nullptr;
}

} // namespace zobolegs
