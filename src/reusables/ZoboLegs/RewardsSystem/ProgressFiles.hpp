#pragma once

#include <string>
#include <string_view>

namespace runtime {
class DesktopWrapper;
}

namespace zobolegs {

// The file chores both progress files share, done through the desktop wrapper's file service (an absent
// wrapper finds nothing and keeps nothing, so every chore is then a silent no-op).
struct ProgressFiles {
    // Far above what the game writes (a few hundred bytes); anything larger is damage, not progress.
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
    // Damaged files kept beside a progress file at most: ".corrupt", ".corrupt-2", ... the last of
    // them is replaced by newer damage.
    static constexpr int MAX_KEPT_ASIDE = 10;

    // Makes every missing folder of `folder`, level by level from the top. Either separator may be used,
    // and the path may be absolute (Linux) or start with a drive.
    static void createFoldersHierarchy(runtime::DesktopWrapper& files, std::string_view folder);

    // A progress file as found at start-up, once the temporary files of killed writes are removed.
    // Damaged: not a small regular file; it has been set aside already when `keptAside`.
    // Unreadable: there is something the game cannot read, which it must never write over.
    struct Found {
        enum class State { Read, Missing, Damaged, Unreadable };
        State state = State::Missing;
        std::string text;
        bool keptAside = false;
    };
    static Found read(runtime::DesktopWrapper& files, const std::string& path, std::string_view owner);

    // Replaces the file with `text`; a write that does not happen is told in the debug output under
    // `owner` and answered false. Without the wrapper nothing is written and nothing is told.
    static bool save(runtime::DesktopWrapper& files, const std::string& path, std::string_view text,
                     std::string_view owner);

    // Renames the damaged file at `path` beside it, with the suffix ".corrupt" (or ".corrupt-2", ...),
    // telling `why` in the debug output. False when it could not be moved: the caller must then not
    // write over it.
    static bool setAside(runtime::DesktopWrapper& files, const std::string& path, std::string_view owner,
                         std::string_view why);
};

} // namespace zobolegs
