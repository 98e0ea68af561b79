#pragma once

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectEvents.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// The types a companion overlay answers for itself: its two readiness types, the visual object's show,
// hide and lock types and the output-object types ("enabled" and "disabled" are not among them).
struct FloatingToolEvents {
    // Only the menu bar sends it, once every named slot shows its symbol.
    static inline const std::string FLOATING_TOOL_CONSTRUCTED = "floatingToolConstructed";
    static inline const std::string FLOATING_TOOL_GRAPHICS_LOADED = "floatingToolGraphicsLoaded";
    static inline const std::string& SHOW = VisualObjectEvents::SHOW;
    static inline const std::string& HIDE = VisualObjectEvents::HIDE;
    static inline const std::string& INPUT_LOCKED = VisualObjectEvents::INPUT_LOCKED;
    static inline const std::string& INPUT_UNLOCKED = VisualObjectEvents::INPUT_UNLOCKED;
    static inline const std::string& LOAD = OutputObjectEvents::LOAD;
    static inline const std::string& CREATE_FROM_LIBRARY = OutputObjectEvents::CREATE_FROM_LIBRARY;
    static inline const std::string& LOAD_ERROR = OutputObjectEvents::LOAD_ERROR;
    static inline const std::string& LOADED = OutputObjectEvents::LOADED;
    static inline const std::string& ADDED_TO_STAGE = OutputObjectEvents::ADDED_TO_STAGE;
    static inline const std::string& PLAY = OutputObjectEvents::PLAY;
    static inline const std::string& PAUSE = OutputObjectEvents::PAUSE;
    static inline const std::string& RESUME = OutputObjectEvents::RESUME;
    static inline const std::string& STOP = OutputObjectEvents::STOP;
    static inline const std::string& UNLOAD = OutputObjectEvents::UNLOAD;
    static inline const std::string& UNLOADED = OutputObjectEvents::UNLOADED;

    static std::vector<std::string> getEventsList();
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
