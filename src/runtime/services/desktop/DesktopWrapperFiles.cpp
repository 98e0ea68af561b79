/*
 * Reads, saves, renames and creates files, first turning the caller's path into a local one with
 * localPath. While a SaveGroup is open, heldSaves_ holds pairs of path and text: saveTextFile adds
 * to it instead of writing, and the existence test and the two reads look there before the disk.
 * commit takes the list out and writes it in one call. The list is keyed by local path, so lookups
 * and saves must both go through localPath to meet.
 */
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/Printable.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

// The file service of the wrapper: synchronous, and it reports no error to its callers (they treat a
// missing or unreadable file as no data); what went wrong is told in a debug line.

namespace runtime {
std::string DesktopWrapper::localPath(std::string_view path) const {
    // The first folder that begins the path wins. With the data folder "/home/u/share/", the path
    // "/home/u/share/Game\save.txt" keeps its first part untouched and "Game\save.txt" is handed
    // to Path::join. An unknown folder is empty and would match every path, so it is skipped.
    for (const std::string& folder : {applicationDataFolder(), applicationFolder(), temporaryFolder()})
        if (!folder.empty() && path.starts_with(folder))
            return Path::join(folder, path.substr(folder.size()));
    return Path::normalise(path);
}

// The pointer leads into the held list, so it is good only until the next save or the end of the
// group.
const std::string* DesktopWrapper::heldText(const std::string& local) const {
    if (!heldSaves_) return nullptr;
    for (const auto& [path, text] : *heldSaves_)
        if (path == local) return &text;
    return nullptr;
}

bool DesktopWrapper::fileExists(std::string_view path) const {
    if (!present_ || path.empty()) return false;
    const std::string local = localPath(path);
    return heldText(local) || Files::isRegularFile(local);
}

std::string DesktopWrapper::loadTextFile(std::string_view path) const {
    if (!present_ || path.empty()) return "";
    if (const std::string* held = heldText(localPath(path))) return *held;
    try {
        return Files::readText(localPath(path));
    } catch (const std::exception& error) {
        debugLog(std::string("DesktopWrapper.loadTextFile: ") + error.what());
        return "";
    }
}

Files::BoundedRead DesktopWrapper::readTextFile(std::string_view path, std::size_t maxBytes) const {
    if (!present_ || path.empty()) return {};
    if (const std::string* held = heldText(localPath(path)))
        return {Files::BoundedRead::Outcome::Read, *held, ""};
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
    if (heldSaves_) {
        const std::string local = localPath(path);
        // A second save of a path replaces the held text in place: saving a, b, a leaves two
        // entries, a with its newest text and then b.
        const auto same = std::ranges::find(*heldSaves_, local, &std::pair<std::string, std::string>::first);
        if (same != heldSaves_->end())
            same->second = text;
        else
            heldSaves_->emplace_back(local, text);
        // True here means held, not written; whether the file lands is known when the group
        // commits.
        return true;
    }
    try {
        Files::writeAtomically(localPath(path), text);
        return true;
    } catch (const std::exception& error) {
        debugLog(std::string("DesktopWrapper.saveTextFile: ") + error.what());
        return false;
    }
}

DesktopWrapper::SaveGroup::SaveGroup(DesktopWrapper& files) : files_(files) {
    // There is one list, so groups do not nest. The throw leaves the open group untouched, since
    // the destructor of a half-built object does not run.
    if (files_.heldSaves_) throw Error("DesktopWrapper.SaveGroup: a group is open already");
    files_.heldSaves_.emplace();
}

DesktopWrapper::SaveGroup::~SaveGroup() {
    files_.heldSaves_.reset();
}

bool DesktopWrapper::SaveGroup::commit() {
    // Taking the list out closes the group before the write, so later saves go straight to disk
    // even if this write fails, and a second commit finds nothing and answers true.
    const auto held = std::exchange(files_.heldSaves_, std::nullopt);
    if (!held || held->empty()) return true;
    try {
        Files::writeAllAtomically(*held);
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
    // errno is kept first because the folder test below may change it. EEXIST is also given for a
    // plain file of that name, so that test decides.
    const int why = errno;
    if (why == EEXIST && Files::isFolder(folder)) return true;
    debugLog("DesktopWrapper.makeFolder: cannot make " + printable(folder) + ": " + std::strerror(why));
    return false;
}

} // namespace runtime
