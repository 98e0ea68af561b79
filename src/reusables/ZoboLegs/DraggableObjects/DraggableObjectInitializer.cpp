/*
 * Resolves the dragged clip and the drop targets, which may be given directly or by instance name,
 * and keeps settings that depend on each other in step. Names are looked up when they are read, so
 * the container has to be set and filled by then. The dragged clip is searched for on each read by
 * name, while a target once found stays found.
 */
#include "reusables/ZoboLegs/DraggableObjects/DraggableObjectInitializer.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "runtime/core/Error.hpp"

namespace zobolegs {

DraggableObjectInitializer::DraggableObjectInitializer()
    : draggedObjectCursorOffset(Defaults::DRAGGED_OBJECT_CURSOR_OFFSET) {}

void DraggableObjectInitializer::applyCursorSettings(runtime::MovieClip& clip) const {
    clip.setUseHandCursor(useHandCursor);
    // Button mode is only turned on here: with useHandCursor false, a clip that already acts as a
    // button stays one.
    if (useHandCursor) clip.setButtonMode(true);
}

std::shared_ptr<runtime::MovieClip> DraggableObjectInitializer::draggableObject() const {
    if (!draggableObjectName_) return draggableObject_;
    if (!draggableObjectContainer) return nullptr;
    runtime::DisplayObject* child = draggableObjectContainer->getChildByName(*draggableObjectName_);
    auto* clip = child ? child->as<runtime::MovieClip>() : nullptr;
    if (!clip) return nullptr;
    applyCursorSettings(*clip);
    return std::static_pointer_cast<runtime::MovieClip>(clip->shared());
}

void DraggableObjectInitializer::setDraggableObject(std::shared_ptr<runtime::MovieClip> clip) {
    if (draggableObjectName_)
        throw runtime::Error(
            "Atribuire incorecta a lui draggableObject : proprietatea poate fi folosita numai "
            "daca draggableObjectName nu este deja setat, numai una din cele doua proprietati "
            "putand fi folosite pentru o instanta DraggableObject");
    draggableObject_ = std::move(clip);
    // useHandCursor is read at this moment, so it has to be set before the clip; a clip given by
    // name picks up a later change at its next read.
    if (draggableObject_) applyCursorSettings(*draggableObject_);
}

void DraggableObjectInitializer::setDraggableObjectName(std::string name) {
    // A null clip given earlier does not count as set, so a name may still follow it.
    if (draggableObject_)
        throw runtime::Error(
            "Atribuire incorecta a lui _draggableObjectName : proprietatea poate fi folosita "
            "numai daca _draggableObject nu este deja setat, numai una din cele doua "
            "proprietati putand fi folosite pentru o instanta DraggableObject");
    draggableObjectName_ = std::move(name);
}

void DraggableObjectInitializer::setDuplicateDraggableObject(bool duplicate) {
    duplicateDraggableObject_ = duplicate;
    if (!duplicate) draggableObjectLibraryClassName_.clear();
}

void DraggableObjectInitializer::setDraggableObjectLibraryClassName(std::string name) {
    draggableObjectLibraryClassName_ = std::move(name);
    // Clearing the name leaves copy mode as it was.
    if (!draggableObjectLibraryClassName_.empty()) duplicateDraggableObject_ = true;
}

std::vector<runtime::DisplayObjectPtr> DraggableObjectInitializer::dropList() {
    std::vector<runtime::DisplayObjectPtr> clips;
    for (DropTarget& target : dropTargets_) {
        if (const auto* name = std::get_if<std::string>(&target)) {
            runtime::DisplayObject* child =
                draggableObjectContainer ? draggableObjectContainer->getChildByName(*name) : nullptr;
            if (!child) continue;
            // This assignment destroys the string that `name` points to, so `name` must not be
            // used after it. From here the entry holds a clip, as the std::get below requires.
            target = child->shared();
        }
        if (const auto& clip = std::get<runtime::DisplayObjectPtr>(target)) clips.push_back(clip);
    }
    return clips;
}

void DraggableObjectInitializer::addDropObject(DropTarget target) {
    dropTargets_.push_back(std::move(target));
}

} // namespace zobolegs
