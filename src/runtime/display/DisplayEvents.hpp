#pragma once

#include "runtime/core/Event.hpp"

#include <string>

namespace runtime {

// Notices of the display tree and the frame cycle.
class DisplayEvent : public Event {
public:
    using Event::Event;

    // Sent on a child when it gets a parent or loses it; these two bubble.
    static inline const std::string ADDED = "added";
    static inline const std::string REMOVED = "removed";
    // Sent to every object of a subtree that joins or leaves the stage, the subtree's top first.
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    // Frame cycle broadcasts, sent only to objects on the stage that listen for them.
    static inline const std::string ENTER_FRAME = "enterFrame";
    static inline const std::string FRAME_CONSTRUCTED = "frameConstructed";
    static inline const std::string EXIT_FRAME = "exitFrame";
    // Stage notices.
    static inline const std::string RESIZE = "resize";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string DEACTIVATE = "deactivate";
    // A text field's text was changed by typing (bubbles).
    static inline const std::string CHANGE = "change";
};

} // namespace runtime
