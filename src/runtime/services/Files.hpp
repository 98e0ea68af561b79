#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Whole-file reading and writing on the local disk. Failures raise runtime::Error naming the file.
struct Files {
    // What a whole-file read takes unless its caller fits a limit to the kind of file.
    static constexpr std::size_t DEFAULT_MAX_BYTES = 16u << 20;

    // The bytes of a regular file of at most `maxBytes`; anything else (a FIFO, which is never waited
    // for, a device, a folder, a larger file) is refused. readText also drops a leading UTF-8
    // byte-order mark.
    static std::string readText(const std::string& path, std::size_t maxBytes = DEFAULT_MAX_BYTES);
    static std::vector<std::uint8_t> readBinary(const std::string& path,
                                                std::size_t maxBytes = DEFAULT_MAX_BYTES);

    // Replaces the file so that a reader sees either the old content or the new one, never a mix, even if
    // the program dies half-way: the bytes go to a temporary file in the same folder, which is flushed to
    // disk and renamed over the target, and then the folder itself is flushed. `beforeRename` runs after
    // the temporary file is complete and before the rename (tests use it to interrupt the write); if it
    // throws, the temporary file is removed and the target is left as it was.
    // `permissions` are those of the new file (less the umask).
    static void writeAtomically(const std::string& path, std::string_view bytes,
                                const std::function<void(const std::string& tempPath)>& beforeRename = {},
                                unsigned permissions = 0666);
    // Replaces several files so that a reader finds either all of them as they were or all of them new,
    // as far as the system allows: every new text is written and flushed first, then the files are
    // renamed into place one by one, and when one cannot be, those already replaced are put back.
    static void writeAllAtomically(const std::vector<std::pair<std::string, std::string>>& files);

    // A read that tells apart what is not there, what is not a small regular file (a folder, a FIFO, a
    // device, a file over `maxBytes`) and what could not be read (permission, I/O error, no descriptors).
    // A FIFO is never waited for and a device never read.
    struct BoundedRead {
        enum class Outcome { Read, Missing, NotASmallFile, Unreadable };
        Outcome outcome = Outcome::Missing;
        std::string bytes;
        std::string reason; // for every outcome but Read
    };
    static BoundedRead readBounded(const std::string& path, std::size_t maxBytes);

    // The prefix of temporary files writeAtomically leaves behind when interrupted (".<name>.tmp-...").
    static bool isTemporaryName(std::string_view fileName);
    // Removes the temporary files of `path` that writeAtomically left when its writer was killed (those
    // of a process still running are left alone); what cannot be removed is told in a debug line.
    static void removeAbandonedTemporaries(const std::string& path);

    static bool exists(const std::string& path);
    static bool isFolder(const std::string& path);
    static bool isRegularFile(const std::string& path);

    // The names in a folder (no "." or ".."), sorted.
    static std::vector<std::string> listFolder(const std::string& path);

    // Creates the folder and any missing parents; an existing folder is fine.
    static void makeFolders(const std::string& path);
    // As makeFolders, and the last folder is left readable by its owner only (0700).
    static void makeOwnerOnlyFolder(const std::string& path);

    // Why `path` cannot be looked up: "file not found", or the system's reason ("Permission denied",
    // "Too many levels of symbolic links", ...); empty when it can.
    static std::string whyNotReachable(const std::string& path);

    // Holds an advisory exclusive lock on a folder for its lifetime (other processes that lock the same
    // folder wait). Raises runtime::Error when the folder cannot be opened or locked; on a file system
    // without locks it holds none.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        ~FolderLock();
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;

    private:
        int fd_;
    };
};

} // namespace runtime
