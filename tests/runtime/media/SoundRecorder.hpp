/*
 * Each sound callback formats its arguments and hands them to note(), which is public so that
 * callers can add their own marks to the same ordered list.
 */
#pragma once

#include "runtime/media/SoundSystem.hpp"

#include <sstream>
#include <string>
#include <vector>

// Writes what the sound system reports as lines, with the clock's time in front.
class SoundRecorder : public runtime::SoundObserver {
public:
    explicit SoundRecorder(const runtime::Clock& clock) : clock_(clock) {}

    void onSoundStart(const std::string& label, const std::string& name) override {
        note("start " + label + " " + name);
    }
    void onSoundEnd(const std::string& label, const std::string& name, bool completed) override {
        note((completed ? "end " : "stopped ") + label + " " + name);
    }
    void onSoundVolume(const std::string& label, const std::string&, double volume) override {
        // A stream writes 0.5 as "0.5"; std::to_string would give "0.500000".
        std::ostringstream text;
        text << "volume " << label << " " << volume;
        note(text.str());
    }
    void note(const std::string& what) {
        // The cast drops any fraction: 1250.7 becomes "1250".
        lines.push_back(std::to_string(static_cast<long>(clock_.nowMs())) + " " + what);
    }

    std::vector<std::string> lines;

private:
    // Held by reference, so the clock must outlive the recorder.
    const runtime::Clock& clock_;
};
