#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// The event types of output objects (visual objects and sound sequences). All are plain events.
struct OutputObjectEvents {
    static inline const std::string LOAD = "loadOutputObject";
    static inline const std::string CREATE_FROM_LIBRARY = "createFromLibrary";
    static inline const std::string LOAD_ERROR = "outputObjectLoadError";
    static inline const std::string LOADED = "OutputObjectLoaded";
    static inline const std::string ADDED_TO_STAGE = "outputObjectAdded";
    static inline const std::string PLAY = "playOutputObject";
    static inline const std::string PAUSE = "pauseOutputObject";
    static inline const std::string RESUME = "resumeOutputObject";
    static inline const std::string STOP = "stopOutputObject";
    static inline const std::string UNLOAD = "unloadOutputObject";
    // Sent by sound sequences only.
    static inline const std::string UNLOADED = "outputObjectUnloaded";
    // Declared for completeness; no object sends them (visual objects have their own lock types).
    static inline const std::string INPUT_LOCKED = "outputObjectInputLocked";
    static inline const std::string INPUT_UNLOCKED = "outputObjectInputUnlocked";

    // The names of the constants.
    static std::vector<std::string> getEventsList();
    // Whether the type equals the value of one of the constants.
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
