/*
 * Turns the command line into an AppOptions value, words the errors for bad input and finds the
 * folder of the running program. The argc/argv parse only copies the arguments into strings; the
 * other one walks them once, and an option that takes a value consumes the argument after it. What
 * is not recognised is collected in order instead of refused, so a program without arguments of
 * its own has to call rejectRest after parsing.
 */
#include "runtime/backend/AppOptions.hpp"

#include <charconv>
#include <filesystem>

namespace runtime {
namespace {

// Both numbers must fill their side of the first x exactly: "1280x720" gives 1280 and 720, while
// "x720", "1280x" and "1280x720p" fail. from_chars takes a minus sign, hence the test for values
// above 0. A failed parse may already have changed width or height.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto w = std::from_chars(begin, begin + x, width);
    const auto h = std::from_chars(begin + x + 1, end, height);
    return w.ec == std::errc() && w.ptr == begin + x && h.ec == std::errc() && h.ptr == end && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

} // namespace

AppOptions AppOptions::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return parse(args);
}

AppOptions AppOptions::parse(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            // "--trace --headless" lost the trace's file name; it does not name a file "--headless".
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                throw UsageError("App : " + arg + " needs a value");
            // Moves the loop's own index on, so the value is not read again as an option; the
            // reference stays good because args does not change.
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--windowed") {
            options.windowed = true;
        } else if (arg == "--size") {
            const std::string& size = value();
            if (!parseSize(size, options.width, options.height))
                throw UsageError("App : --size wants WIDTHxHEIGHT, not \"" + size + "\"");
        } else if (arg == "--script") {
            options.script = value();
        } else if (arg == "--trace") {
            options.trace = value();
        } else if (arg == "--screenshot") {
            options.screenshot = value();
        } else if (arg == "--module") {
            options.module = value();
        } else if (arg == "--data") {
            options.dataDir = value();
        } else if (arg == "--local-time") {
            const std::string& text = value();
            options.localTime = parseLocalDateTime(text);
            if (!options.localTime)
                throw UsageError("App : --local-time wants YYYY-MM-DDTHH:MM:SS, not \"" + text + "\"");
        } else {
            // A misspelt option lands here too, and a value after it follows as an entry of its
            // own.
            options.rest.push_back(arg);
        }
    }
    return options;
}

void AppOptions::rejectRest() const {
    if (rest.empty()) return;
    const std::string& first = rest.front();
    if (first.rfind("-", 0) == 0) throw UsageError("App : unknown option " + first);
    throw UsageError("App : unexpected argument \"" + first + "\"");
}

std::string AppOptions::usage(const std::string& program) {
    return "Usage: " + program + R"( [OPTION]...
  --windowed          play in a window instead of full screen
  --size WxH          the window's size (headless: the size of screenshots)
  --headless          no window and no sound device, on a virtual clock, as fast as possible
  --script FILE       headless: scripted input, one step a line
  --trace FILE        write one line per notable event with its time in ms
  --module NAME       start at the screen whose settings class is NAME
  --screenshot FILE   save a screenshot after the first frames
  --data DIR          the data folder (default: "data" next to the program)
  --local-time T      start the local time at T (YYYY-MM-DDTHH:MM:SS); it runs on with the program
  -h, --help          this text
)";
}

std::string executableFolder() {
    std::error_code error;
    // The error_code overload reports a failed read instead of throwing, which becomes the empty
    // result below.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

} // namespace runtime
