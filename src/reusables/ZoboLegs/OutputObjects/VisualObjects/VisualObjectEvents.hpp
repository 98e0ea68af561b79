#pragma once

#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// The event types a visual object sends: its own six, then the output-object types (without the two
// output-object lock types; a visual object's lock types are "inputLocked" and "inputUnlocked").
struct VisualObjectEvents {
    // Sent by every show() / hide(), before the visibility changes.
    static inline const std::string SHOW = "showVisualObject";
    static inline const std::string HIDE = "hideVisualObject";
    // Sent by every lockInput() / unlockInput().
    static inline const std::string INPUT_LOCKED = "inputLocked";
    static inline const std::string INPUT_UNLOCKED = "inputUnlocked";
    // Sent by every disable() / enable(), the automatic enable at readiness included.
    static inline const std::string DISABLED = "disabled";
    static inline const std::string ENABLED = "enabled";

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
