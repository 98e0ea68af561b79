#include "runtime/backend/headless/StartChecks.hpp"

#include "runtime/core/Error.hpp"

#include <sys/stat.h>

namespace runtime {
namespace {

// One file under two names (links, "./", another spelling): same device and inode.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

AppOptions checkedStart(AppOptions options) {
    if (options.headless && options.script.empty() && options.screenshot.empty())
        throw UsageError("App : --headless needs --script FILE or --screenshot FILE (it would never end)");
    if (!options.script.empty() && !options.trace.empty() &&
        (options.trace == options.script || sameFile(options.script, options.trace)))
        throw UsageError("App : --trace " + options.trace + " is the script's own file; give another one");
    return options;
}

} // namespace runtime
