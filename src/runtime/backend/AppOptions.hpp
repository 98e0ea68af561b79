#pragma once

#include <string>
#include <vector>

namespace runtime {

// The program's common command-line options.
//   --headless         no window, no audio device; virtual time that runs as fast as it can
//   --windowed         a window instead of the full screen
//   --size WxH         the window's size (headless: the size of shots)
//   --script FILE      scripted input (see InputScript.hpp); the end of the script quits
//   --trace FILE       the run's trace (see Trace.hpp)
//   --screenshot FILE  a PNG of the screen after the first frames (headless without a script: then quits)
//   --module NAME      kept for the game
//   --data DIR         the data folder (default: "data" next to the executable)
struct AppOptions {
    bool headless = false;
    bool windowed = false;
    int width = 0, height = 0; // 0: not given
    std::string script;
    std::string trace;
    std::string screenshot;
    std::string module;
    std::string dataDir;
    // Arguments that are not options of the shell, in order (the game may read its own).
    std::vector<std::string> rest;

    bool hasSize() const { return width > 0 && height > 0; }

    // Raises runtime::Error "App : ..." naming the option that is wrong or lacks its value.
    static AppOptions parse(int argc, const char* const* argv);
    static AppOptions parse(const std::vector<std::string>& args);
};

// The folder of the running executable ("" when unknown).
std::string executableFolder();

} // namespace runtime
