/*
 * Keeps the ordered child list of a container together with each child's parent and stage
 * pointers. Adding goes through addChildAt, which detaches the child from an old parent, and then
 * insertAt; removal goes through detachAt. Both send their notices synchronously, so listeners can
 * change the tree in the middle of an operation, and the code looks at the state again after
 * sending. Coming onto and leaving the stage are handled for a whole subtree at once by enterStage
 * and leaveStage.
 */
#include "runtime/display/DisplayObjectContainer.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace runtime {
namespace {
// The container's constructor is protected, so make_shared cannot call it; this derived type gives
// it a public one.
struct MakeShared : DisplayObjectContainer {
    MakeShared() : DisplayObjectContainer(DisplayKind::Container) {}
};

// Takes a snapshot, parents before their children, that shares ownership. Callers send events
// while walking it, so listeners may alter the live child lists without breaking the walk or
// destroying an object still to be visited.
void collectSubtree(DisplayObject& object, std::vector<DisplayObjectPtr>& out) {
    out.push_back(object.shared());
    if (!object.isContainer()) return;
    for (const auto& child : static_cast<DisplayObjectContainer&>(object).children())
        collectSubtree(*child, out);
}

// An event that does not bubble is skipped when the object has no listener, which saves building
// it for every node of a subtree. A bubbling one is always dispatched, since an ancestor may be
// listening.
void sendIfHeard(DisplayObject& object, const std::string& type, bool bubbles = false) {
    if (!bubbles && !object.hasEventListener(type)) return;
    DisplayEvent event(type, bubbles);
    object.dispatchEvent(event);
}
} // namespace

std::shared_ptr<DisplayObjectContainer> DisplayObjectContainer::create() {
    return std::make_shared<MakeShared>();
}

DisplayObjectContainer::DisplayObjectContainer(DisplayKind kind) : DisplayObject(kind) {}

// Children can outlive the container when someone else holds a pointer to them, so their raw
// parent and stage pointers are cleared here. No removal events are sent on this path.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) {
        child->parent_ = nullptr;
        if (child->stage_) setStageInSubtree(*child, nullptr);
    }
}

// Called after every change to the set or order of children; it moves both this container's
// counter and the scene's.
void DisplayObjectContainer::childrenChanged() {
    ++childrenVersion_;
    bumpScene();
}

// Only sets the pointers and sends nothing; enterStage and leaveStage place the events around it.
void DisplayObjectContainer::setStageInSubtree(DisplayObject& object, Stage* stage) {
    object.stage_ = stage;
    if (!object.isContainer()) return;
    for (const auto& child : static_cast<DisplayObjectContainer&>(object).children_)
        setStageInSubtree(*child, stage);
}

// The order matters: the stage pointer is set in the whole subtree first, then movie clips are
// brought in step with the stage's frame count, and only then do listeners run. A listener on the
// top object therefore already finds its descendants on the stage.
void DisplayObjectContainer::enterStage(DisplayObject& top, Stage* stage) {
    std::vector<DisplayObjectPtr> subtree;
    collectSubtree(top, subtree);
    setStageInSubtree(top, stage);
    if (stage)
        for (const auto& object : subtree)
            if (object->kind() == DisplayKind::MovieClip && object->stage_ == stage)
                static_cast<MovieClip&>(*object).fallInStep(stage->frameCount());
    // An earlier listener may have taken part of the subtree off again, so each object's stage
    // pointer is read just before its notice.
    for (const auto& object : subtree)
        if (object->stage_) sendIfHeard(*object, DisplayEvent::ADDED_TO_STAGE);
}

// Mirror of enterStage: the notices go out first, while stage pointers are still set, and the
// pointers are cleared last.
void DisplayObjectContainer::leaveStage(DisplayObject& top) {
    std::vector<DisplayObjectPtr> subtree;
    collectSubtree(top, subtree);
    Stage* stage = top.stage_;
    for (const auto& object : subtree)
        if (object->stage_) sendIfHeard(*object, DisplayEvent::REMOVED_FROM_STAGE);
    // Focus must not stay on an object that is leaving the stage, so it is dropped if it lies
    // anywhere in the subtree.
    if (stage && stage->focus()) {
        for (const auto& object : subtree)
            if (object.get() == stage->focus()) stage->setFocus(nullptr);
    }
    setStageInSubtree(top, nullptr);
}

// Throws before a caller can turn the -1 of getChildIndex into an unsigned index; `operation` only
// names the calling method in the message.
int DisplayObjectContainer::checkedIndex(const DisplayObject& child, const char* operation) const {
    const int index = getChildIndex(child);
    if (index < 0)
        throw Error(std::string("DisplayObjectContainer.") + operation +
                    "() : the object is not a child of this container.");
    return index;
}

DisplayObject& DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    if (!child) throw Error("DisplayObjectContainer.addChild() : the child is null.");
    // A child that is already here does not lengthen the list, so its top position is one lower:
    // with three children it goes to index 2, while a new child goes to 3.
    const int index = child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), index);
}

DisplayObject& DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw Error("DisplayObjectContainer.addChildAt() : the child is null.");
    // Either case would close a loop in the parent chain, and walks such as contains() would then
    // not end.
    if (child.get() == this ||
        (child->isContainer() && static_cast<DisplayObjectContainer&>(*child).contains(*this)))
        throw Error("DisplayObjectContainer.addChildAt() : an object cannot be added to itself or to its own "
                    "descendant.");
    if (child->kind() == DisplayKind::Stage)
        throw Error("DisplayObjectContainer.addChildAt() : the stage cannot be a child.");
    DisplayObject& ref = *child;
    // Within the same parent this is only a reorder: no events are sent, and the index must be
    // that of an existing child, whereas a new child may also use numChildren().
    if (child->parent_ == this) {
        if (index < 0 || index >= numChildren())
            throw Error("DisplayObjectContainer.addChildAt() : the index is out of range.");
        setChildIndex(ref, index);
        return ref;
    }
    if (index < 0 || index > numChildren())
        throw Error("DisplayObjectContainer.addChildAt() : the index is out of range.");
    if (DisplayObjectContainer* old = child->parent_) {
        old->removeChild(ref);
        index = std::min(index, numChildren()); // the old parent's notices may have changed this list
    }
    insertAt(std::move(child), static_cast<std::size_t>(index));
    return ref;
}

void DisplayObjectContainer::insertAt(DisplayObjectPtr child, std::size_t index) {
    DisplayObject& ref = *child;
    // A listener may remove the child again during the calls below; this copy keeps `ref` valid,
    // as `child` itself is moved into the list.
    const auto keep = child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    ref.parent_ = this;
    // Marks the child as added by code, also when a timeline had placed it before.
    ref.timelineSlot_ = -1;
    childrenChanged();
    sendIfHeard(ref, DisplayEvent::ADDED, true);
    // Listeners of the ADDED notice may have moved the child elsewhere or already brought it onto
    // the stage; in both cases entering here would be wrong or would repeat the notices.
    if (stage_ && ref.parent_ == this && !ref.stage_) enterStage(ref, stage_);
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject& child) {
    return detachAt(static_cast<std::size_t>(checkedIndex(child, "removeChild")));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        throw Error("DisplayObjectContainer.removeChildAt() : the index is out of range.");
    return detachAt(static_cast<std::size_t>(index));
}

// Notices are sent while the child is still attached, so REMOVED can bubble through this container
// and listeners still see the old parent and stage.
DisplayObjectPtr DisplayObjectContainer::detachAt(std::size_t index) {
    DisplayObjectPtr child = children_[index];
    sendIfHeard(*child, DisplayEvent::REMOVED, true);
    if (child->stage_) leaveStage(*child);
    // The notices may have moved the child already.
    const auto it = std::find(children_.begin(), children_.end(), child);
    // When a listener has already taken the child out, its parent pointer may belong to a new
    // container, so it is left alone.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->timelineSlot_ = -1;
        childrenChanged();
    }
    if (Runtime::exists()) Runtime::current().endOfTurn().keepUntilEnd(child);
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    // On an empty container the default range becomes 0..-1, which the check below would reject;
    // the early return makes that call do nothing.
    if (endIndex < 0) endIndex = numChildren() - 1;
    if (numChildren() == 0 && beginIndex == 0) return;
    if (beginIndex < 0 || beginIndex > endIndex || endIndex >= numChildren())
        throw Error("DisplayObjectContainer.removeChildren() : the index range is out of range.");
    // Going from the top down keeps the lower indices valid: for 1..3 it removes 3, 2, 1. The size
    // is checked on each step because listeners may shorten the list.
    for (int i = endIndex; i >= beginIndex; --i)
        if (i < numChildren()) detachAt(static_cast<std::size_t>(i));
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw Error("DisplayObjectContainer.getChildAt() : the index is out of range.");
    return children_[static_cast<std::size_t>(index)].get();
}

DisplayObjectPtr DisplayObjectContainer::childPtrAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw Error("DisplayObjectContainer.getChildAt() : the index is out of range.");
    return children_[static_cast<std::size_t>(index)];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

// Compares identity, not name, in a linear search; -1 means that the object is not a direct child.
int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

// `index` is the position after the move. Moving A from 0 to 2 in A B C D first leaves B C D, then
// gives B C A D. The list is one shorter at the insert, so the last index is its end.
void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index) {
    const int from = checkedIndex(child, "setChildIndex");
    if (index < 0 || index >= numChildren())
        throw Error("DisplayObjectContainer.setChildIndex() : the index is out of range.");
    if (from == index) return;
    auto moved = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(moved));
    childrenChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject& a, DisplayObject& b) {
    const int ia = checkedIndex(a, "swapChildren");
    const int ib = checkedIndex(b, "swapChildren");
    if (ia == ib) return;
    std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
    childrenChanged();
}

void DisplayObjectContainer::raiseToTop(DisplayObject& child) {
    setChildIndex(child, numChildren() - 1);
}

// Climbs from the object through its parents, so the cost depends on its depth and not on the size
// of this subtree.
bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

} // namespace runtime
