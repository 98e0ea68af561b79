#pragma once

#include <string>
#include <string_view>

namespace runtime {

// White space as the C locale counts it.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// `text` without the characters of `blanks` at either end.
std::string_view trimmed(std::string_view text, std::string_view blanks = kWhiteSpace);

// `text` between double quotes, as messages name a file or a symbol.
std::string quoted(std::string_view text);
// Chosen over std::quoted, which argument-dependent lookup also finds for a std::string.
inline std::string quoted(const std::string& text) {
    return quoted(std::string_view(text));
}

} // namespace runtime
