#include "runtime/services/desktop/DesktopWrapper.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/Printable.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

// The file service of the wrapper: synchronous, and it reports no error to its callers (they treat a
// missing or unreadable file as no data); what went wrong is told in a debug line.

namespace runtime {
std::string DesktopWrapper::localPath(std::string_view path) const {
    for (const std::string& folder : {applicationDataFolder(), applicationFolder(), temporaryFolder()})
        if (!folder.empty() && path.starts_with(folder))
            return Path::join(folder, path.substr(folder.size()));
    return Path::normalise(path);
}

bool DesktopWrapper::fileExists(std::string_view path) const {
    return present_ && !path.empty() && Files::isRegularFile(localPath(path));
}

std::string DesktopWrapper::loadTextFile(std::string_view path) const {
    if (!present_ || path.empty()) return "";
    try {
        return Files::readText(localPath(path));
    } catch (const std::exception& error) {
        debugLog(std::string("DesktopWrapper.loadTextFile: ") + error.what());
        return "";
    }
}

Files::BoundedRead DesktopWrapper::readTextFile(std::string_view path, std::size_t maxBytes) const {
    if (!present_ || path.empty()) return {};
    Files::BoundedRead read = Files::readBounded(localPath(path), maxBytes);
    if (read.bytes.starts_with("\xEF\xBB\xBF")) read.bytes.erase(0, 3);
    return read;
}

bool DesktopWrapper::moveFile(std::string_view from, std::string_view to) {
    if (!present_ || from.empty() || to.empty()) return false;
    const std::string source = localPath(from);
    const std::string target = localPath(to);
    if (std::rename(source.c_str(), target.c_str()) == 0) return true;
    debugLog("DesktopWrapper.moveFile: cannot move " + printable(source) + " to " + printable(target) + ": " +
             std::strerror(errno));
    return false;
}

void DesktopWrapper::removeAbandonedTemporaries(std::string_view path) {
    if (present_ && !path.empty()) Files::removeAbandonedTemporaries(localPath(path));
}

bool DesktopWrapper::saveTextFile(std::string_view path, std::string_view text) {
    if (!present_ || path.empty()) return false;
    try {
        Files::writeAtomically(localPath(path), text);
        return true;
    } catch (const std::exception& error) {
        debugLog(std::string("DesktopWrapper.saveTextFile: ") + error.what());
        return false;
    }
}

bool DesktopWrapper::folderExists(std::string_view path) const {
    return present_ && !path.empty() && Files::isFolder(localPath(path));
}

bool DesktopWrapper::makeFolder(std::string_view path) {
    if (!present_ || path.empty()) return false;
    const std::string folder = localPath(path);
    if (::mkdir(folder.c_str(), 0700) == 0) return true;
    const int why = errno;
    if (why == EEXIST && Files::isFolder(folder)) return true;
    debugLog("DesktopWrapper.makeFolder: cannot make " + printable(folder) + ": " + std::strerror(why));
    return false;
}

} // namespace runtime
