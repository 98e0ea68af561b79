#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Whole-file reading and writing on the local disk. Failures raise runtime::Error naming the file.
struct Files {
    // The bytes of a file; readText also drops a leading UTF-8 byte-order mark.
    static std::string readText(const std::string& path);
    static std::vector<std::uint8_t> readBinary(const std::string& path);

    // Replaces the file so that a reader sees either the old content or the new one, never a mix, even if
    // the program dies half-way: the bytes go to a temporary file in the same folder, which is flushed to
    // disk and renamed over the target, and then the folder itself is flushed. `beforeRename` runs after
    // the temporary file is complete and before the rename (tests use it to interrupt the write); if it
    // throws, the temporary file is removed and the target is left as it was.
    static void writeAtomically(const std::string& path, std::string_view bytes,
                                const std::function<void(const std::string& tempPath)>& beforeRename = {});

    // The prefix of temporary files writeAtomically leaves behind when interrupted (".<name>.tmp-...").
    static bool isTemporaryName(std::string_view fileName);

    static bool exists(const std::string& path);
    static bool isFolder(const std::string& path);
    static bool isRegularFile(const std::string& path);

    // The names in a folder (no "." or ".."), sorted.
    static std::vector<std::string> listFolder(const std::string& path);

    // Creates the folder and any missing parents; an existing folder is fine.
    static void makeFolders(const std::string& path);
};

} // namespace runtime
