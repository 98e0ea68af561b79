/*
 * Does the file work of the progress stores on top of DesktopWrapper: making folders, bounded
 * reading, saving and moving damaged files away. The read sorts the outcome into a state and
 * itself sets aside what is not a small file; a caller that cannot decode the text it got calls
 * setAside on its own. Failed reads, writes and moves are logged under the owner's name and
 * returned as a state or false.
 */
#include "reusables/ZoboLegs/RewardsSystem/ProgressFiles.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/Printable.hpp"
#include "runtime/services/desktop/DesktopWrapper.hpp"

#include <string>

namespace zobolegs {
namespace {

// Paths are told with one kind of separator, whatever they were composed with.
std::string shown(const std::string& path) {
    return runtime::printable(runtime::Path::normalise(path));
}

} // namespace

void ProgressFiles::createFoldersHierarchy(runtime::DesktopWrapper& files, std::string_view folder) {
    if (!files.present()) return;
    const std::string whole = runtime::Path::normalise(folder);
    if (whole.empty()) return;
    // "/" alone (the root) and a lone drive ("C:") are never made; every level below them is.
    std::size_t from = whole.starts_with("/") ? 1 : 0;
    // Takes one more level each round, so parents are made before their children: "/a/b" gives
    // "/a" and then "/a/b", and "C:/x" skips "C:" and makes "C:/x".
    while (from <= whole.size()) {
        std::size_t end = whole.find('/', from);
        // The last level has no separator after it; from then becomes the size plus one and ends
        // the loop.
        if (end == std::string::npos) end = whole.size();
        const std::string level = whole.substr(0, end);
        const bool drive = level.size() == 2 && level[1] == ':';
        if (!drive && !files.folderExists(level)) files.makeFolder(level);
        from = end + 1;
    }
}

ProgressFiles::Found ProgressFiles::read(runtime::DesktopWrapper& files, const std::string& path,
                                         std::string_view owner) {
    files.removeAbandonedTemporaries(path);
    // The size bound keeps an oversized file from being taken in as progress; it comes back as
    // NotASmallFile instead.
    const auto bounded = files.readTextFile(path, MAX_FILE_BYTES);
    using Outcome = runtime::Files::BoundedRead::Outcome;
    Found found;
    switch (bounded.outcome) {
    case Outcome::Read:
        found.state = Found::State::Read;
        found.text = bounded.bytes;
        break;
    case Outcome::Missing:
        found.state = Found::State::Missing;
        break;
    case Outcome::NotASmallFile:
        found.state = Found::State::Damaged;
        // When keptAside is false the damaged file is still at its path, and the caller must not
        // write there.
        found.keptAside = setAside(files, path, owner, "is " + bounded.reason + " and is started afresh");
        break;
    case Outcome::Unreadable:
        // The file is left where it is, since failing to read it does not show that its content is
        // damaged.
        found.state = Found::State::Unreadable;
        runtime::debugLog(std::string(owner) + ": " + shown(path) + " cannot be read (" + bounded.reason +
                          "); this run's progress is kept in memory only and the file is not written over");
        break;
    }
    return found;
}

bool ProgressFiles::save(runtime::DesktopWrapper& files, const std::string& path, std::string_view text,
                         std::string_view owner) {
    // Without a desktop wrapper this answers false and logs nothing, unlike a failed write.
    if (!files.present()) return false;
    if (files.saveTextFile(path, text)) return true;
    runtime::debugLog(std::string(owner) + ": " + shown(path) +
                      " was not written; the file keeps what it held");
    return false;
}

bool ProgressFiles::setAside(runtime::DesktopWrapper& files, const std::string& path, std::string_view owner,
                             std::string_view why) {
    if (!files.present()) return false;
    std::string aside = path + ".corrupt";
    // Tries ".corrupt", then ".corrupt-2", ".corrupt-3" and so on, stopping at the first free name
    // so that earlier kept files stay. The search is bounded: when all names are taken, the one
    // numbered MAX_KEPT_ASIDE is used.
    for (int n = 2; n <= MAX_KEPT_ASIDE && files.fileExists(aside); ++n)
        aside = path + ".corrupt-" + std::to_string(n);
    // Moving rather than copying frees the path, so after true the caller can start a new file
    // there. After false the old file must be treated as still in place.
    if (!files.moveFile(path, aside)) {
        runtime::debugLog(std::string(owner) + ": " + shown(path) + " " + std::string(why) +
                          " but could not be set aside as " + shown(aside) +
                          "; this run's progress is kept in memory only and the file is not written over");
        return false;
    }
    runtime::debugLog(std::string(owner) + ": " + shown(path) + " " + std::string(why) + "; it is kept as " +
                      shown(aside));
    return true;
}

} // namespace zobolegs
