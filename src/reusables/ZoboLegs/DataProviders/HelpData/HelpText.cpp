/*
 * Turns one exercise entry of the help document into display text, a list of sounds and a font
 * size. The entry is found by walking from the root to the level and on to the exercise, and its
 * fields are trimmed. Text and sounds are then both filled from the same raw string, so the spoken
 * order follows the placeholders of the text.
 */
#include "reusables/ZoboLegs/DataProviders/HelpData/HelpText.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/Text.hpp"

#include <charconv>
#include <cmath>

namespace zobolegs {

namespace {

const std::string PLACEHOLDER = "@var";
// What the help file may put around a field's text.
constexpr std::string_view kXmlBlanks = " \t\r\n";

// Empty pieces are kept, so n separators give n + 1 pieces and the result has at least one: "a,,b"
// split at "," gives "a", "" and "b". The separator must not be empty, or the search would never
// move on.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

// Only spaces count as blank: a tab or a line feed makes a piece that is spoken.
bool blank(const std::string& piece) {
    return piece.find_first_not_of(' ') == std::string::npos;
}

// The whole text must be one finite number: "18" gives 18, while "18px" and "" give nothing.
std::optional<double> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A position outside 1 to the number of children gives an empty element, which build() tests as
// false.
runtime::XmlElement childAt(const runtime::XmlElement& parent, int position) {
    const auto children = parent.children();
    if (position < 1 || position > static_cast<int>(children.size())) return {};
    return children[position - 1];
}

} // namespace

std::string HelpText::fillText(const std::string& raw, const std::optional<HelpVars>& vars) {
    std::string text;
    // Nothing takes the place of a line feed, so words on two lines run together unless a space
    // stands between them.
    for (const auto& line : split(raw, "\n"))
        text += line;
    if (!vars) return text;
    // Piece i follows placeholder i, so value i - 1 goes in front of it: "Add @var and @var" with
    // "2" and "3" gives "Add 2 and 3".
    const auto pieces = split(text, PLACEHOLDER);
    std::string filled = pieces.front();
    const auto& texts = (*vars)[0];
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        // A list shorter than the placeholders leaves the missing ones empty rather than failing.
        if (i - 1 < texts.size()) filled += texts[i - 1];
        filled += pieces[i];
    }
    return filled;
}

std::vector<std::string> HelpText::fillSounds(const std::string& raw, const std::string& soundList,
                                              const std::optional<HelpVars>& vars) {
    std::vector<std::string> files;
    if (!soundList.empty()) files = split(soundList, ",");
    if (!vars) return files;
    const auto pieces = split(raw, PLACEHOLDER);
    const auto& sounds = (*vars)[1];
    // Each non-blank piece before a placeholder takes the next file. "Add @var and @var" with
    // files a, b and values x, y gives a, x, b, y.
    std::vector<std::string> spoken;
    std::size_t nextFile = 0;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (!blank(pieces[i - 1]) && nextFile < files.size()) spoken.push_back(files[nextFile++]);
        if (i - 1 < sounds.size()) spoken.push_back(sounds[i - 1]);
    }
    // At most one file is taken for what follows the last placeholder.
    if (nextFile < files.size()) spoken.push_back(files[nextFile]);
    return spoken;
}

HelpData HelpText::build(const runtime::XmlDocument& document, int level, int exercise,
                         const std::optional<HelpVars>& vars, double defaultTextSize) {
    const auto levelEntry = childAt(document.root(), level);
    if (!levelEntry) throw runtime::Error("the file has no level " + std::to_string(level));
    const int exerciseNumber = exercise == 0 ? 1 : exercise;
    const auto entry = childAt(levelEntry, exerciseNumber);
    if (!entry)
        throw runtime::Error("level " + std::to_string(level) + " has no exercise " +
                             std::to_string(exerciseNumber));
    const std::string raw(runtime::trimmed(entry.child("text").text(), kXmlBlanks));
    const std::string soundList(runtime::trimmed(entry.child("sound").text(), kXmlBlanks));
    const double size = number(std::string(runtime::trimmed(entry.child("textSize").text(), kXmlBlanks)))
                            .value_or(defaultTextSize);
    return HelpData(fillText(raw, vars), fillSounds(raw, soundList, vars), size);
}

} // namespace zobolegs
