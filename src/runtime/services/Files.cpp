/*
 * Reads whole files up to a size limit and replaces files through flushed temporaries renamed into
 * place, using POSIX calls. Text and binary reads share one bounded reader that reports an
 * outcome, which they turn into an error unless it is a success. Writers put a uniquely named
 * temporary beside the target, so that the rename stays within one folder, and flush the folder
 * afterwards. The process number in that name later lets the cleanup tell a dead writer's
 * leftovers from those of a running one.
 */
#include "runtime/services/Files.hpp"
#include "runtime/services/Text.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/Path.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace runtime {
namespace fs = std::filesystem;

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// Closes the descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives the descriptor up, so that the destructor does not close it a second time.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void writeFully(int fd, std::string_view bytes, const std::string& tempPath) {
    // write may take fewer bytes than offered, so the rest is offered again. A signal that arrives
    // before anything was written (EINTR) only repeats the call.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Error("Files.writeAtomically: cannot write " + quoted(tempPath) + ": " +
                        systemReason(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// For "save/a.json" in process 42 the first call gives "save/.a.json.tmp-42-0". The process number
// keeps processes apart and the atomic counter keeps calls within one apart.
// removeAbandonedTemporaries reads the number back, so both must agree on this form.
std::string temporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = Path::dirname(path);
    std::string name = "." + Path::basename(path) + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter.fetch_add(1));
    return folder.empty() ? name : folder + "/" + name;
}

} // namespace

namespace {

std::string readAll(const char* operation, const std::string& path, std::size_t maxBytes) {
    Files::BoundedRead read = Files::readBounded(path, maxBytes);
    using Outcome = Files::BoundedRead::Outcome;
    const std::string where = std::string("Files.") + operation + ": ";
    switch (read.outcome) {
    case Outcome::Read:
        // The move is spelled out because a member of a local object is not moved implicitly on
        // return.
        return std::move(read.bytes);
    case Outcome::Missing:
        throw Error(where + "cannot open " + quoted(path) + ": " + read.reason);
    case Outcome::NotASmallFile:
        throw Error(where + quoted(path) + " is " + read.reason + "; it is not read");
    case Outcome::Unreadable:
        break;
    }
    // Only Unreadable comes here; its reason already names the file.
    throw Error(where + read.reason);
}

} // namespace

std::string Files::readText(const std::string& path, std::size_t maxBytes) {
    std::string bytes = readAll("readText", path, maxBytes);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    return bytes;
}

std::vector<std::uint8_t> Files::readBinary(const std::string& path, std::size_t maxBytes) {
    const std::string bytes = readAll("readBinary", path, maxBytes);
    return {bytes.begin(), bytes.end()};
}

// Goes by the shape of the name alone, so it also matches the second names writeAllAtomically
// gives to old files, which come from the same temporaryPathFor.
bool Files::isTemporaryName(std::string_view fileName) {
    return fileName.starts_with(".") && fileName.find(".tmp-") != std::string_view::npos;
}

void Files::removeAbandonedTemporaries(const std::string& path) {
    const std::string folder = Path::dirname(path);
    const std::string prefix = "." + Path::basename(path) + ".tmp-";
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? "." : folder, ec);
    // A folder that cannot be listed, such as one not made yet, ends the cleanup quietly.
    if (ec) return;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // The number ends at the next "-": "42-0" is read as 42.
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH says it does
        // not; EPERM means it runs under another user, so its file stays. A number of 0 or less
        // must not reach kill, where it would address process groups.
        const bool writerGone = pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        // ENOENT is no failure: another process may have removed the file first.
        if (writerGone && ::unlink(entry.path().c_str()) != 0 && errno != ENOENT)
            debugLog("Files: the temporary file " + quoted(entry.path().string()) +
                     " of a killed write is left: " + systemReason(errno));
    }
}

namespace {

// The bytes in a new, flushed temporary file beside `path`; nothing is left behind when it fails.
std::string writeTemporary(const std::string& path, std::string_view bytes, unsigned permissions) {
    const std::string tempPath = temporaryPathFor(path);
    // O_EXCL makes the call fail on a name that already exists, so no other writer's file is ever
    // opened here.
    Descriptor fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions));
    if (fd.get() < 0)
        throw Error("Files.writeAtomically: cannot create " + quoted(tempPath) + " for " + quoted(path) +
                    ": " + systemReason(errno));
    try {
        writeFully(fd.get(), bytes, tempPath);
        // Without this flush the rename could reach the disk before the contents, and a power cut
        // could leave an empty or short file under the final name.
        if (::fsync(fd.get()) != 0)
            throw Error("Files.writeAtomically: cannot flush " + quoted(tempPath) + ": " +
                        systemReason(errno));
        // Closed by hand because close can still report a write error, which the destructor would
        // drop.
        if (::close(fd.release()) != 0)
            throw Error("Files.writeAtomically: cannot close " + quoted(tempPath) + ": " +
                        systemReason(errno));
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    return tempPath;
}

// A rename is only durable once the folder's entry is on disk.
void syncFolderOf(const std::string& path) {
    const std::string folder = Path::dirname(path);
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is not reported: by this time the new file is already in place under its name.
    if (dir.get() >= 0) ::fsync(dir.get());
}

} // namespace

void Files::writeAtomically(const std::string& path, std::string_view bytes,
                            const std::function<void(const std::string&)>& beforeRename,
                            unsigned permissions) {
    const std::string tempPath = writeTemporary(path, bytes, permissions);
    try {
        if (beforeRename) beforeRename(tempPath);
        if (::rename(tempPath.c_str(), path.c_str()) != 0)
            throw Error("Files.writeAtomically: cannot replace " + quoted(path) + ": " + systemReason(errno));
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    // Outside the try block, since after the rename the temporary name is gone and there is
    // nothing to clean up.
    syncFolderOf(path);
}

void Files::writeAllAtomically(const std::vector<std::pair<std::string, std::string>>& files) {
    struct Step {
        // Refers into the caller's vector, which outlives the steps.
        const std::string& path;
        std::string temp;
        std::string old; // a second name of the file as it was ("" when there was none)
        bool replaced = false;
    };
    std::vector<Step> steps;
    // Reads from each step how far its file got. Replaced with an old name: the old file is
    // renamed back over the new one. Replaced without one: the new file is removed. Not replaced:
    // the target was not touched, and only the temporary and the second name are deleted.
    const auto undo = [&steps] {
        for (Step& step : steps) {
            if (step.replaced && !step.old.empty())
                ::rename(step.old.c_str(), step.path.c_str());
            else if (step.replaced)
                ::unlink(step.path.c_str());
            if (!step.temp.empty() && !step.replaced) ::unlink(step.temp.c_str());
            if (!step.old.empty() && !step.replaced) ::unlink(step.old.c_str());
        }
    };
    try {
        // Every new text is on disk, and every old file has a second name, before any file changes.
        for (const auto& [path, bytes] : files) {
            // When writeTemporary throws, no step is added for this file and its temporary is
            // already removed, so undo deals only with the earlier ones.
            Step& step = steps.emplace_back(Step{path, writeTemporary(path, bytes, 0666), ""});
            // A path with no file yet keeps `old` empty, which tells undo to delete the new file
            // rather than restore one.
            if (!isRegularFile(path)) continue;
            std::string old = temporaryPathFor(path);
            // A hard link keeps the old contents without copying them, and `path` itself stays in
            // place until the rename.
            if (::link(path.c_str(), old.c_str()) != 0)
                throw Error("Files.writeAtomically: cannot keep " + quoted(path) +
                            " while it is replaced: " + systemReason(errno));
            // Set only once the link exists, so that undo does not rename from a name that was
            // never made.
            step.old = std::move(old);
        }
        for (Step& step : steps) {
            if (::rename(step.temp.c_str(), step.path.c_str()) != 0)
                throw Error("Files.writeAtomically: cannot replace " + quoted(step.path) + ": " +
                            systemReason(errno));
            step.replaced = true;
        }
    } catch (...) {
        undo();
        throw;
    }
    // Every rename has succeeded, so the second names are no longer needed and nothing is rolled
    // back from here on.
    for (const Step& step : steps) {
        if (!step.old.empty()) ::unlink(step.old.c_str());
        syncFolderOf(step.path);
    }
}

Files::BoundedRead Files::readBounded(const std::string& path, std::size_t maxBytes) {
    BoundedRead result;
    const auto fail = [&](BoundedRead::Outcome outcome, std::string reason) {
        result.outcome = outcome;
        result.reason = std::move(reason);
        result.bytes.clear();
        return result;
    };
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        // Saved at once, since later calls may change errno.
        const int error = errno;
        if (error == ENOENT) return fail(BoundedRead::Outcome::Missing, systemReason(error));
        // Opening a socket gives ENXIO, and a device node with no device behind it gives ENXIO or
        // ENODEV; both count as the wrong kind of file, not as a failed read.
        if (error == ENXIO || error == ENODEV)
            return fail(BoundedRead::Outcome::NotASmallFile, "not a regular file");
        return fail(BoundedRead::Outcome::Unreadable,
                    "cannot open " + quoted(path) + ": " + systemReason(error));
    }
    struct stat info {};
    // Looks at the open descriptor, not the path, so type and size belong to the very file that is
    // read below, even if the name is given to another file meanwhile.
    if (::fstat(fd.get(), &info) != 0)
        return fail(BoundedRead::Outcome::Unreadable,
                    "cannot look at " + quoted(path) + ": " + systemReason(errno));
    if (!S_ISREG(info.st_mode)) return fail(BoundedRead::Outcome::NotASmallFile, "not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return fail(BoundedRead::Outcome::NotASmallFile,
                    "larger than " + std::to_string(maxBytes) + " bytes");
    // The size may change while reading: never read more than the limit allows.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(BoundedRead::Outcome::Unreadable,
                        "cannot read " + quoted(path) + ": " + systemReason(errno));
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
        // Also holds for a file whose reported size was too small. At most one buffer (65536
        // bytes) beyond the limit is held before the file is refused.
        if (result.bytes.size() > maxBytes)
            return fail(BoundedRead::Outcome::NotASmallFile,
                        "larger than " + std::to_string(maxBytes) + " bytes");
    }
    result.outcome = BoundedRead::Outcome::Read;
    return result;
}

// The error_code form does not throw: a path that cannot be looked up, for example for lack of
// permission, answers false. isFolder and isRegularFile do the same.
bool Files::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::vector<std::string> Files::listFolder(const std::string& path) {
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) throw Error("Files.listFolder: cannot list " + quoted(path) + ": " + ec.message());
    std::vector<std::string> names;
    for (const auto& entry : it)
        names.push_back(entry.path().filename().string());
    // The system lists entries in no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void Files::makeFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path))
        throw Error("Files.makeFolders: cannot create " + quoted(path) + (ec ? ": " + ec.message() : ""));
}

void Files::makeOwnerOnlyFolder(const std::string& path) {
    // Made owner-only from the start, so that no other user ever sees it open.
    if (const std::string parent = Path::dirname(path); !parent.empty() && !isFolder(parent))
        makeFolders(parent);
    // EEXIST is accepted whatever the name belongs to; the next check refuses anything but a
    // folder.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw Error("Files.makeOwnerOnlyFolder: cannot create " + quoted(path) + ": " + systemReason(errno));
    if (!isFolder(path)) throw Error("Files.makeOwnerOnlyFolder: " + quoted(path) + " is not a folder");
    struct stat info {};
    // The mask takes in the setuid, setgid and sticky bits, so a folder at 02700, as one made
    // under a setgid parent can be, is also brought to 0700.
    if (::stat(path.c_str(), &info) != 0 || (info.st_mode & 07777) == 0700) return;
    if (::chmod(path.c_str(), 0700) != 0)
        throw Error("Files.makeOwnerOnlyFolder: cannot make " + quoted(path) +
                    " owner-only: " + systemReason(errno));
}

std::string Files::whyNotReachable(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return "";
    const int error = errno;
    // ENOTDIR means that an earlier part of the path is not a folder, as in "a.txt/b", so the file
    // cannot exist either.
    return error == ENOENT || error == ENOTDIR ? "file not found" : systemReason(error);
}

Files::FolderLock::FolderLock(const std::string& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) throw Error("Files.FolderLock: cannot open " + quoted(folder) + ": " + systemReason(errno));
    // Waits for as long as another holder keeps the lock; a signal only restarts the wait.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // Saved because close may change errno. The close before the throw is needed since the
        // destructor does not run for a constructor that throws.
        const int error = errno;
        // A file system without locks (some network ones): writing unlocked beats never writing.
        if (error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP) return;
        ::close(fd_);
        throw Error("Files.FolderLock: cannot lock " + quoted(folder) + ": " + systemReason(error));
    }
}

Files::FolderLock::~FolderLock() {
    ::close(fd_); // closing the descriptor releases the lock
}

} // namespace runtime
