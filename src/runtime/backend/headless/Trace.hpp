#pragma once

#include "runtime/media/SoundSystem.hpp"
#include "runtime/time/Clock.hpp"

#include <fstream>
#include <string>
#include <string_view>

namespace runtime {

// The run's trace (--trace FILE): one line per notable event, each starting with the clock's time
// in whole milliseconds, e.g. "1200 sound-start narration sound/intro.mp3". Without a file nothing
// is written. The game and the sound system write to it; hears the sound system as its observer.
class Trace final : public SoundObserver {
public:
    // `path` empty: a trace that writes nothing. Raises runtime::Error naming the file when it
    // cannot be created.
    Trace(const Clock& clock, const std::string& path);

    bool enabled() const { return out_.is_open(); }
    // One line: the time, a space, `text`. Flushed at once so a crash keeps what was written.
    void write(std::string_view text);

    void moduleLoaded(std::string_view name);
    // The bytes the heap still holds ("heap-in-use N"), then "exit CODE".
    void exited(int code);
    void onSoundStart(const std::string& label, const std::string& name) override;
    void onSoundEnd(const std::string& label, const std::string& name, bool completed) override;

private:
    const Clock& clock_;
    std::string path_;
    std::ofstream out_;
};

} // namespace runtime
