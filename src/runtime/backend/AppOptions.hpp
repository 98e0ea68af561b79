#pragma once

#include "runtime/core/Error.hpp"
#include "runtime/services/NativeApp.hpp"

#include <optional>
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
//   --local-time T     the local date and time at the start ("YYYY-MM-DDTHH:MM:SS"); from there it runs
//                      with the program's clock (virtual when headless), so a run's wall time is repeatable
//   --help, -h         the usage
struct AppOptions {
    bool help = false;
    bool headless = false;
    bool windowed = false;
    int width = 0, height = 0; // 0: not given
    std::string script;
    std::string trace;
    std::string screenshot;
    std::string module;
    std::string dataDir;
    std::optional<LocalDateTime> localTime;
    // Arguments that are not options of the shell, in order (a program may read its own).
    std::vector<std::string> rest;

    bool hasSize() const { return width > 0 && height > 0; }

    // Raises UsageError "App : ..." naming the option whose value is wrong or missing.
    static AppOptions parse(int argc, const char* const* argv);
    static AppOptions parse(const std::vector<std::string>& args);

    // For a program that takes no arguments of its own: raises UsageError for the first of `rest`.
    void rejectRest() const;

    // The options, one a line, for --help and after a usage error.
    static std::string usage(const std::string& program);
};

// The folder of the running executable ("" when unknown).
std::string executableFolder();

} // namespace runtime
