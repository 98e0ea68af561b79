/*
 * Translates characters and gamepad labels into key codes through tables built on first use and
 * constant afterwards. The text form of keyCodeOf reduces its input to one ASCII code and passes
 * it to the numeric form, which either computes a keypad code or searches KEYCODES. Failed lookups
 * give -1.
 */
#include "reusables/ZoboLegs/utils/Utils.hpp"

namespace zobolegs {

const std::map<int, int>& Utils::KEYCODES() {
    static const std::map<int, int> table = [] {
        std::map<int, int> codes;
        for (int c : {8, 9, 13, 27, 32})
            codes[c] = c;
        for (int c = '0'; c <= '9'; ++c)
            codes[c] = c;
        for (int c = 'A'; c <= 'Z'; ++c)
            codes[c] = c;
        // Lower case shares the capital's key: 'a' is 97, and 97 − 32 gives 65, the code of 'A'.
        for (int c = 'a'; c <= 'z'; ++c)
            codes[c] = c - 32;
        // The shifted signs of the digit row carry the digit's key.
        const std::string_view shiftedDigits = ")!@#$%^&*(";
        // The position in the string is the digit: ")" at 0 gives 48, "(" at 9 gives 57.
        for (int i = 0; i < 10; ++i)
            codes[shiftedDigits[static_cast<std::size_t>(i)]] = '0' + i;
        const std::pair<std::string_view, int> pairs[] = {{";:", 186},  {"=+", 187}, {",<", 188}, {"-_", 189},
                                                          {".>", 190},  {"/?", 191}, {"`~", 192}, {"[{", 219},
                                                          {"\\|", 220}, {"]}", 221}, {"'\"", 222}};
        for (const auto& [chars, key] : pairs)
            for (char c : chars)
                codes[c] = key;
        // Character codes and key codes are separate number ranges: 46 is the Delete key here,
        // while the character '.', also 46, maps to 190.
        codes[127] = 46;
        return codes;
    }();
    return table;
}

const std::map<std::string, int, std::less<>>& Utils::GAMEPAD_KEYCODES() {
    static const std::map<std::string, int, std::less<>> table = {
        {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},      {"5", 5},
        {"6", 7}, {"7", 6}, {"8", 8}, {"select", 9}, {"start", 10}};
    return table;
}

int Utils::keyCodeOf(std::string_view character, bool numpad) {
    if (character.empty()) return -1;
    // Plain char may be signed; without the cast a byte above ASCII could turn negative and slip
    // past the check below.
    const auto first = static_cast<unsigned char>(character.front());
    // A lead byte above ASCII starts a character outside both tables.
    if (first >= 0x80) return -1;
    return keyCodeOf(static_cast<int>(first), numpad);
}

int Utils::keyCodeOf(int characterCode, bool numpad) {
    if (numpad) {
        // '0' is 48, so the keypad digits run from 96 to 105. Characters the keypad lacks give -1
        // and do not fall back to the main table.
        if (characterCode >= '0' && characterCode <= '9') return characterCode + 48;
        switch (characterCode) {
        case '*':
            return 106;
        case '+':
            return 107;
        case 13:
            return 108;
        case '-':
            return 109;
        case '.':
            return 110;
        case '/':
            return 111;
        default:
            return -1;
        }
    }
    const auto& codes = KEYCODES();
    const auto it = codes.find(characterCode);
    return it == codes.end() ? -1 : it->second;
}

int Utils::padKeyCodeOf(std::string_view label) {
    const auto& codes = GAMEPAD_KEYCODES();
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto it = codes.find(label);
    return it == codes.end() ? -1 : it->second;
}

} // namespace zobolegs
