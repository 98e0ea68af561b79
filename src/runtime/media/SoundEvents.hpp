#pragma once

#include "runtime/core/Event.hpp"

#include <string>

namespace runtime {

// The event types of sounds and their playbacks.
struct SoundEvents {
    // On a Sound, on a later turn than loadSound: the file is ready, or it could not be read.
    static inline const std::string COMPLETE = "complete";
    static inline const std::string IO_ERROR = "ioError";
    // On a SoundChannel: the playback reached the end of the sound (never after stop()).
    static inline const std::string SOUND_COMPLETE = "soundComplete";
};

// "ioError": why the file could not be loaded; the text names the file.
class SoundLoadErrorEvent : public Event {
public:
    explicit SoundLoadErrorEvent(std::string text) : Event(SoundEvents::IO_ERROR), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace runtime
