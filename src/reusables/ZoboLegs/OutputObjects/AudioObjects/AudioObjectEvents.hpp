#pragma once

#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zobolegs {

// The event types a sound sequence sends, all plain events. The last ten carry the strings of
// OutputObjectEvents; "outputObjectAdded" and the output-object input-lock types are not among them.
struct AudioObjectEvents {
    // A sound of the list ended; also at the end of the list, and for a file that failed to load.
    static inline const std::string SOUND_COMPLETE = "soundComplete";
    // The list ended (right after a "soundComplete"); also for a file that failed to load.
    static inline const std::string SEQUENCE_COMPLETE = "sequenceComplete";
    // The volume is being set; sent before the new value takes effect.
    static inline const std::string VOLUME_CHANGED = "volumeChanged";
    // A sound of the list started.
    static inline const std::string PLAY_SOUND = "playSound";
    static inline const std::string& LOAD = OutputObjectEvents::LOAD;
    // Never sent by a sound sequence.
    static inline const std::string& CREATE_FROM_LIBRARY = OutputObjectEvents::CREATE_FROM_LIBRARY;
    static inline const std::string& LOAD_ERROR = OutputObjectEvents::LOAD_ERROR;
    static inline const std::string& LOADED = OutputObjectEvents::LOADED;
    static inline const std::string& PLAY = OutputObjectEvents::PLAY;
    static inline const std::string& PAUSE = OutputObjectEvents::PAUSE;
    static inline const std::string& RESUME = OutputObjectEvents::RESUME;
    static inline const std::string& STOP = OutputObjectEvents::STOP;
    static inline const std::string& UNLOAD = OutputObjectEvents::UNLOAD;
    static inline const std::string& UNLOADED = OutputObjectEvents::UNLOADED;

    // The names of the constants, in declaration order.
    static std::vector<std::string> getEventsList();
    // Whether the type equals the value of one of the constants.
    static bool hasEvent(std::string_view type);
};

} // namespace zobolegs
