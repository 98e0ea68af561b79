#pragma once

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/LibraryClass.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Geometry.hpp"
#include "runtime/display/MovieClip.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zobolegs {

// The settings of one draggable clip: which clip (given itself, or by instance name inside a container),
// where it may be dropped, how the drop is tested and what happens around it. A DraggableObject copies
// them when it is built.
class DraggableObjectInitializer {
public:
    // A drop target given as a clip or by its instance name in draggableObjectContainer.
    using DropTarget = std::variant<runtime::DisplayObjectPtr, std::string>;

    static inline const std::string MOUSE_DROP_TEST = "mouse";
    static inline const std::string CLIP_DROP_TEST = "clip";

    // Takes the cursor offset from DRAGGED_OBJECT_CURSOR_OFFSET of Defaults as it stands now.
    DraggableObjectInitializer();

    // The clip to drag. With a name set, every read looks it up anew among the container's children
    // (null when there is none, or when it is not a clip). Setting it, and each read by name, gives the
    // clip the hand cursor per useHandCursor (and makes it act as a button when that is true).
    // Setting it while a name is set raises runtime::Error.
    std::shared_ptr<runtime::MovieClip> draggableObject() const;
    void setDraggableObject(std::shared_ptr<runtime::MovieClip> clip);

    // Setting the name while a clip is set raises runtime::Error; only one of the two is used.
    const std::optional<std::string>& draggableObjectName() const { return draggableObjectName_; }
    void setDraggableObjectName(std::string name);

    // Where the clip's name and the targets' names are looked up.
    std::shared_ptr<runtime::DisplayObjectContainer> draggableObjectContainer;

    // "mouse": a target is hit when the pointer lies on its drawn shape; "clip": when its bounds
    // overlap those of the dropped clip. Anything else hits nothing.
    std::string dropTestType = MOUSE_DROP_TEST;
    bool returnOnDropOutside = true;
    // On a hit the dragged clip is hidden (a copy is removed instead).
    bool hideDraggedMCOnDrop = true;
    // Copies only: on a hit the own clip is hidden as well.
    bool hideOriginalMCOnDrop = false;
    // Without copies: the clip is raised while a tween moves it and goes back to its depth afterwards.
    bool moveToFrontOnTweenPlay = true;
    // A two-state button: frame 2 while the pointer is over the clip, frame 1 once it leaves.
    bool buttonMode = false;
    bool useHandCursor = true;
    // While dragged, the clip's origin sits on the pointer; else it keeps its distance after the offset.
    bool mouseCentered = true;
    // False puts the own clip back at its depth as soon as the drag ends.
    bool leaveOnTopAfterDrop = false;
    // Where the dragged clip's origin may go, in its parent's coordinates; none: no limit.
    std::optional<runtime::Rect> dragBoundingRect;
    // Seconds, for every tween of the draggable.
    double tweenDuration = 0.7;
    // Played when the pointer enters the clip; "" for none.
    std::string rollOverSoundFile;
    // Applied to the clip at the start of a drag when mouseCentered is false.
    runtime::Point draggedObjectCursorOffset;

    // Copy mode wanted; false also empties draggableObjectLibraryClassName.
    bool duplicateDraggableObject() const { return duplicateDraggableObject_; }
    void setDuplicateDraggableObject(bool duplicate);
    // The library class name of the copies; a non-empty name also turns copy mode on.
    const std::string& draggableObjectLibraryClassName() const { return draggableObjectLibraryClassName_; }
    void setDraggableObjectLibraryClassName(std::string name);
    // The class instantiated for each drag; when set, the draggable works in copy mode. The module
    // fills it from its graphics' library when copy mode is wanted.
    LibraryClass draggableObjectClass;

    // The targets as clips. Entries given by name are replaced, in place, by the container's child of that
    // name at this read; a name the container does not hold (yet) stays a name and is left out here.
    std::vector<runtime::DisplayObjectPtr> dropList();
    void addDropObject(DropTarget target);

private:
    void applyCursorSettings(runtime::MovieClip& clip) const;

    std::shared_ptr<runtime::MovieClip> draggableObject_;
    std::optional<std::string> draggableObjectName_;
    bool duplicateDraggableObject_ = false;
    std::string draggableObjectLibraryClassName_;
    std::vector<DropTarget> dropTargets_;
};

} // namespace zobolegs
