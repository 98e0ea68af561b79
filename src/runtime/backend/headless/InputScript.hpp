#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// One step of a scripted run (--script FILE).
struct ScriptStep {
    enum class Kind { Wait, Press, Release, Move, Click, RightClick, Key, Type, Shot, Quit };
    Kind kind = Kind::Wait;
    double ms = 0;         // wait
    double x = 0, y = 0;   // press, release, move, click, rclick: stage points
    std::uint32_t key = 0; // key: the runtime's key code
    std::uint32_t charCode = 0;
    std::string text; // type: the text; shot: the file
    int line = 0;     // where it stands in the script
};

// Reads a script: one step a line —
//   wait MS | press X Y | release X Y | move X Y | click X Y | rclick X Y | key NAME | type TEXT | shot
//   FILE.png | quit
// — with blank lines and "#" comments. Key names: BACK, MENU, END, ENTER, ESCAPE, SPACE, BACKSPACE,
// TAB, LEFT, RIGHT, UP, DOWN, HOME, DELETE, F1..F12, a letter or a digit (any case).
// A malformed line raises runtime::UsageError "InputScript : line N: ..." saying what is wrong; a wait is
// at most 10 minutes.
std::vector<ScriptStep> parseInputScript(std::string_view text);
// A script is typed or generated text (a long soak writes a few MiB); anything larger is refused before
// it is read, since its steps would cost many times its size.
constexpr std::size_t MAX_SCRIPT_BYTES = 16u << 20;
// Reads the file (a leading UTF-8 byte-order mark is skipped); raises runtime::UsageError naming it when it
// cannot be read, is not a regular file or is larger than MAX_SCRIPT_BYTES.
std::vector<ScriptStep> loadInputScript(const std::string& path);

// The key code and character of a key name (see above); false when the name is unknown.
bool keyByName(std::string_view name, std::uint32_t& keyCode, std::uint32_t& charCode);

} // namespace runtime
