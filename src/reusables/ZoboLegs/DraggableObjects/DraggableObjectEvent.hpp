#pragma once

#include "runtime/core/Event.hpp"
#include "runtime/display/DisplayObject.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// What a draggable reports: a drag began, the clip was let go over a target or over none, and the
// start and end of the tweens during which no draggable accepts a drag. Not bubbling; the sender
// fills the clips that apply, the others stay empty.
class DraggableObjectEvent : public runtime::Event {
public:
    static inline const std::string OBJECT_DRAG_STARTED = "objectDragStarted";
    static inline const std::string OBJECT_DROPPED = "objectDropped";
    static inline const std::string OBJECT_DROPPED_OUTSIDE = "objectDroppedOutside";
    static inline const std::string BUSY_MODE_STARTED = "busyModeStarted";
    static inline const std::string BUSY_MODE_FINISHED = "busyModeFinished";

    explicit DraggableObjectEvent(std::string type) : Event(std::move(type), false) {}

    // The draggable's own clip (also when a copy is dragged).
    runtime::DisplayObjectPtr dragObject;
    // The target that was hit ("objectDropped" only).
    runtime::DisplayObjectPtr dropObject;
    // The copy being dragged in copy mode; empty without copies and once the copy is gone.
    runtime::DisplayObjectPtr dragObjectDuplicate;

    // The names of the constants, in declaration order.
    static const std::vector<std::string>& getEventsList();
    // Whether the type equals the value of one of the constants.
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
