#pragma once

#include "runtime/core/Event.hpp"

#include <string>

namespace zobolegs {

// The spoken task's events; only "moduleTaskSoundComplete" carries a value.
class ModuleTaskEvent : public runtime::Event {
public:
    static inline const std::string MODULE_TASK_SOUND_STARTED = "moduleTaskStarted";
    static inline const std::string MODULE_TASK_SOUND_COMPLETE = "moduleTaskSoundComplete";
    static inline const std::string MODULE_TASK_AUDIO_SEQUENCE_COMPLETE = "moduleTaskAudioSequenceComplete";
    static inline const std::string MODULE_TASK_INTERRUPTED = "moduleTaskInterrupted";
    // Sent plain.
    static inline const std::string MODULE_TASK_SOUNDS_LIST_LOADED = "moduleTaskSoundsListLoaded";

    explicit ModuleTaskEvent(std::string type, bool bubbles = false) : Event(std::move(type), bubbles) {}

    // The sound that has just finished, from 0; -1 when none of the list had started.
    int lastSoundIndex = -1;
};

} // namespace zobolegs
