#include "runtime/backend/headless/StartChecks.hpp"

#include "runtime/core/Error.hpp"

#include <cerrno>
#include <cstring>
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
    if (!options.dataDir.empty()) {
        // Said of the folder itself: the first file looked for in it would otherwise take the blame.
        struct stat data {};
        if (::stat(options.dataDir.c_str(), &data) != 0)
            throw UsageError("App : the data folder given with --data, " + options.dataDir +
                             ", cannot be reached (" + std::strerror(errno) + ")");
        if (!S_ISDIR(data.st_mode))
            throw UsageError("App : --data " + options.dataDir + " is not a folder; give the data folder");
    }
    return options;
}

} // namespace runtime
