/*
 * Turns script text into a list of ScriptStep values, stopping at the first bad line with an error
 * that carries its number. loadInputScript reads the file within a size limit and hands its text
 * to parseInputScript, which cuts it into lines, splits each into words and lets the first word
 * choose the step's kind and the arguments it needs. Key names go through keyByName and numbers
 * through one strict reader, so a bad argument stops the parse before any step is played.
 */
#include "runtime/backend/headless/InputScript.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/input/Keys.hpp"
#include "runtime/services/Files.hpp"
#include "runtime/services/Text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace runtime {
namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

// Longer waits are taken for mistakes: virtual time would run for hours to reach them.
constexpr double MAX_WAIT_MS = 10 * 60 * 1000;

[[noreturn]] void fail(int line, const std::string& what) {
    throw UsageError("InputScript : line " + std::to_string(line) + ": " + what);
}

double number(std::string_view word, int line, const char* what) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12ms" is refused. from_chars also reads "inf" and
    // "nan"; a NaN would pass both range tests on a wait, since its comparisons are false.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        fail(line, std::string(what) + " is not a number: \"" + std::string(word) + "\"");
    return value;
}

// The words are views into the caller's text and hold only as long as that text does.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (!(s = trimmed(s)).empty()) {
        std::size_t end = 0;
        while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end])))
            ++end;
        out.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
    return out;
}

} // namespace

// Tries the named keys, then a single letter or digit, then the function keys. The outputs are
// written only when the name is known; a charCode of 0 goes with keys that have no character.
bool keyByName(std::string_view name, std::uint32_t& keyCode, std::uint32_t& charCode) {
    static const std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> named = {
        {"BACK", {Keys::BACK, 0}},
        {"MENU", {Keys::MENU, 0}},
        {"END", {Keys::END, 0}},
        {"ENTER", {Keys::ENTER, 13}},
        {"ESCAPE", {Keys::ESCAPE, 27}},
        {"SPACE", {Keys::SPACE, 32}},
        {"BACKSPACE", {Keys::BACKSPACE, 8}},
        {"TAB", {Keys::TAB, 9}},
        {"LEFT", {Keys::LEFT, 0}},
        {"RIGHT", {Keys::RIGHT, 0}},
        {"UP", {Keys::UP, 0}},
        {"DOWN", {Keys::DOWN, 0}},
        {"HOME", {Keys::HOME, 0}},
        {"DELETE", {Keys::DELETE_KEY, 127}},
        {"SEARCH", {Keys::SEARCH, 0}},
    };
    const std::string key = upper(name);
    if (const auto found = named.find(key); found != named.end()) {
        keyCode = found->second.first, charCode = found->second.second;
        return true;
    }
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
        keyCode = static_cast<unsigned char>(key[0]);
        // The key code comes from the upper-case form, the character from the name as written: "a"
        // gives 65 and 97, "A" gives 65 and 65, "7" gives 55 twice.
        charCode =
            std::isalpha(static_cast<unsigned char>(name[0])) ? static_cast<unsigned char>(name[0]) : keyCode;
        return true;
    }
    // A lone "F" was already taken as a letter above. "F5" reads n = 5 and gives F1 + 4, which
    // relies on the function key codes being consecutive; "F0", "F13" and "F5x" are unknown.
    if (key.size() >= 2 && key[0] == 'F') {
        int n = 0;
        const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
        if (error == std::errc() && end == key.data() + key.size() && n >= 1 && n <= 12) {
            keyCode = Keys::F1 + n - 1, charCode = 0;
            return true;
        }
    }
    return false;
}

std::vector<ScriptStep> parseInputScript(std::string_view text) {
    std::vector<ScriptStep> steps;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a newline left, end is npos and substr takes all that remains, so a last line
        // with no line end is still read.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++lineNumber;
        line = trimmed(line);
        // Only a "#" at the start makes a comment: "wait 5 # pause" has too many words and is
        // refused.
        if (line.empty() || line.front() == '#') continue;

        const auto parts = words(line);
        // Verbs are matched as written, in lower case, unlike key names.
        const std::string verb(parts[0]);
        ScriptStep step;
        step.line = lineNumber;
        const auto expectCount = [&](std::size_t n, const char* usage) {
            if (parts.size() != n) fail(lineNumber, std::string("expected \"") + usage + "\"");
        };
        if (verb == "wait") {
            expectCount(2, "wait MS");
            step.kind = ScriptStep::Kind::Wait;
            step.ms = number(parts[1], lineNumber, "the time");
            if (step.ms < 0) fail(lineNumber, "the time is negative");
            if (step.ms > MAX_WAIT_MS)
                fail(lineNumber, "the time is over " + std::to_string(int(MAX_WAIT_MS)) + " ms (10 minutes)");
        } else if (verb == "press" || verb == "release" || verb == "move" || verb == "click" ||
                   verb == "rclick") {
            const std::string usage = verb + " X Y";
            expectCount(3, usage.c_str());
            step.kind = verb == "press"     ? ScriptStep::Kind::Press
                        : verb == "release" ? ScriptStep::Kind::Release
                        : verb == "move"    ? ScriptStep::Kind::Move
                        : verb == "click"   ? ScriptStep::Kind::Click
                                            : ScriptStep::Kind::RightClick;
            step.x = number(parts[1], lineNumber, "X");
            step.y = number(parts[2], lineNumber, "Y");
        } else if (verb == "key") {
            expectCount(2, "key NAME");
            step.kind = ScriptStep::Kind::Key;
            if (!keyByName(parts[1], step.key, step.charCode))
                fail(lineNumber, "unknown key \"" + std::string(parts[1]) + "\"");
        } else if (verb == "type") {
            if (parts.size() < 2) fail(lineNumber, "expected \"type TEXT\"");
            step.kind = ScriptStep::Kind::Type;
            // Cut from the line and not joined from the words, so that spaces inside the text
            // survive: "type a  b" keeps both. The 4 is the length of "type", and the count above
            // has made sure that some text follows.
            step.text = std::string(trimmed(line.substr(4)));
        } else if (verb == "shot") {
            expectCount(2, "shot FILE.png");
            step.kind = ScriptStep::Kind::Shot;
            step.text = std::string(parts[1]);
        } else if (verb == "quit") {
            expectCount(1, "quit");
            step.kind = ScriptStep::Kind::Quit;
        } else {
            fail(lineNumber, "unknown step \"" + verb + "\"");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<ScriptStep> loadInputScript(const std::string& path) {
    const Files::BoundedRead read = Files::readBounded(path, MAX_SCRIPT_BYTES);
    switch (read.outcome) {
    case Files::BoundedRead::Outcome::Read: {
        // Editors on some systems start a UTF-8 file with a byte-order mark.
        std::string_view text = read.bytes;
        // Left in place, the mark would become part of the first word, and a script starting with
        // "wait" would fail as an unknown step.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        // The steps own copies of their text, so they outlive the bytes read here.
        return parseInputScript(text);
    }
    case Files::BoundedRead::Outcome::NotASmallFile:
        throw UsageError("InputScript : " + path + " is not a script file (" + read.reason + ")");
    case Files::BoundedRead::Outcome::Missing:
    case Files::BoundedRead::Outcome::Unreadable:
        break;
    }
    throw UsageError("InputScript : cannot read " + path + " (" + read.reason + ")");
}

} // namespace runtime
