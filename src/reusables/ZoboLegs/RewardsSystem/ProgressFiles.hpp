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
    // Makes every missing folder of `folder`, level by level from the top. Either separator may be used,
    // and the path may be absolute (Linux) or start with a drive.
    static void createFoldersHierarchy(runtime::DesktopWrapper& files, std::string_view folder);

    // Replaces the file with `text`; a write that does not happen is told in the debug output under
    // `owner` and answered false. Without the wrapper nothing is written and nothing is told.
    static bool save(runtime::DesktopWrapper& files, const std::string& path, std::string_view text,
                     std::string_view owner);

    // Keeps `text`, the unreadable content of `path`, in a file beside it named with the suffix
    // ".corrupt" (or ".corrupt-2", ...), and tells so in the debug output. Call it before the file is
    // replaced. Answers the name it was kept under, or the empty text when it could not be kept.
    static std::string keepAside(runtime::DesktopWrapper& files, const std::string& path,
                                 std::string_view text, std::string_view owner, std::string_view why);
};

} // namespace zobolegs
