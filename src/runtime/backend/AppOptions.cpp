#include "runtime/backend/AppOptions.hpp"

#include "runtime/core/Error.hpp"

#include <charconv>
#include <filesystem>

namespace runtime {
namespace {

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
            if (i + 1 >= args.size()) throw Error("App : " + arg + " needs a value");
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--windowed") {
            options.windowed = true;
        } else if (arg == "--size") {
            const std::string& size = value();
            if (!parseSize(size, options.width, options.height))
                throw Error("App : --size wants WIDTHxHEIGHT, not \"" + size + "\"");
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
        } else {
            options.rest.push_back(arg);
        }
    }
    return options;
}

std::string executableFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

} // namespace runtime
