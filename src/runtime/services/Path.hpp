#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Lexical path helpers. Nothing here touches the disk. Two kinds of path meet here: the game's own data
// names, which may use "/" or "\" as separators (they come with either), and folders of the system (from
// the user, the environment, the system itself), which are kept as the system spells them: "\" is an
// ordinary character there and ".." is left for the system to follow (through links).
struct Path {
    // A game name: "\" becomes "/", repeated separators and "." parts go, "a/../b" folds to "b"; leading
    // ".." parts of a relative name stay. A leading "/" is kept, a trailing one dropped. Empty stays empty.
    static std::string normalise(std::string_view path);

    // The game name `tail` (normalised, always taken as relative) in the system folder `head` (as it is).
    static std::string join(std::string_view head, std::string_view tail);

    // Of a system path: "a/b/c.txt" → "a/b"; "c.txt" → ""; "/c" → "/".
    static std::string dirname(std::string_view path);
    // Of a system path: "a/b/c.txt" → "c.txt".
    static std::string basename(std::string_view path);
    // Without the dot: "c.tar.gz" → "gz"; "noext", ".hidden" and "dot." → "".
    static std::string extension(std::string_view path);

    static bool isAbsolute(std::string_view path);

    // `relative` placed under `base`, refusing anything that would leave it: an absolute path, ".." that
    // climbs above the base, or a NUL byte. The check is lexical (links inside the base are trusted).
    static std::string resolveUnder(std::string_view base, std::string_view relative);
};

} // namespace runtime
