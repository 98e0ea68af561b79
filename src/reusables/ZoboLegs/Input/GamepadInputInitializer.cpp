#include "reusables/ZoboLegs/Input/GamepadInputInitializer.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zobolegs {

namespace {

using Row = std::pair<const char*, int>;

// Printed name → code. "9" and "select" share code 9, which reads back as "select".
constexpr Row kPrinted[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},      {"5", 5},     {"6", 7},
                            {"7", 6}, {"8", 8}, {"9", 9}, {"select", 9}, {"start", 10}};

// Code → printed name: the inverse of the table above (code 7 reads back as "6", 9 as "select").
constexpr Row kCodes[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},      {"5", 5},
                          {"7", 6}, {"6", 7}, {"8", 8}, {"select", 9}, {"start", 10}};

std::string lowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

int GamepadInputInitializer::codeOfPrintedName(std::string_view printedName) {
    const std::string name = lowered(printedName);
    for (const auto& [printed, code] : kPrinted)
        if (name == printed) return code;
    return -1;
}

void GamepadInputInitializer::addAction(std::string_view printedName, const std::string& moduleButtonName) {
    const int code = codeOfPrintedName(printedName);
    if (code < 0) return;
    gamepadButtonsCodes_.push_back(code);
    moduleButtonsName_.push_back(moduleButtonName);
}

std::string GamepadInputInitializer::getInputCodeAssociatedAction(int code) {
    for (const auto& [printed, value] : kCodes)
        if (value == code) return printed;
    return {};
}

} // namespace zobolegs
