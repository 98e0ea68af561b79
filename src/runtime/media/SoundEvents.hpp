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
    // The reason of an "ioError" whose file is not there.
    static inline const std::string FILE_NOT_FOUND = "file not found";
};

// "ioError": why the file could not be loaded; the text names the file.
class SoundLoadErrorEvent : public Event {
public:
    explicit SoundLoadErrorEvent(std::string text, std::string reason = "")
        : Event(SoundEvents::IO_ERROR), text_(std::move(text)), reason_(std::move(reason)) {}
    const std::string& text() const { return text_; }
    // What went wrong, without the file's name: "file not found", "cannot be read (...)", ...
    const std::string& reason() const { return reason_; }
    bool fileNotFound() const { return reason_ == SoundEvents::FILE_NOT_FOUND; }

private:
    std::string text_;
    std::string reason_;
};

} // namespace runtime
