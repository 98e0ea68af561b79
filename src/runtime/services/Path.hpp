#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Lexical path helpers. Names may use "/" or "\" as separators (data names come with either);
// every result uses "/". Nothing here touches the disk.
struct Path {
    // "\" becomes "/", repeated separators and "." parts go, "a/../b" folds to "b"; leading ".." parts of a
    // relative path stay. A leading "/" is kept, a trailing one dropped. The empty path stays empty.
    static std::string normalise(std::string_view path);

    // `tail` is always taken relative to `head`, even when it starts with a separator.
    static std::string join(std::string_view head, std::string_view tail);

    // "a/b/c.txt" → "a/b"; "c.txt" → ""; "/c" → "/".
    static std::string dirname(std::string_view path);
    // "a/b/c.txt" → "c.txt".
    static std::string basename(std::string_view path);
    // Without the dot: "c.tar.gz" → "gz"; "noext", ".hidden" and "dot." → "".
    static std::string extension(std::string_view path);

    static bool isAbsolute(std::string_view path);

    // `relative` placed under `base`, refusing anything that would leave it: an absolute path, ".." that
    // climbs above the base, or a NUL byte. The check is lexical (links inside the base are trusted).
    static std::string resolveUnder(std::string_view base, std::string_view relative);
};

} // namespace runtime
