/*
 * Trims chosen characters from both ends of a text and wraps texts in double quotes, without
 * escaping what is inside.
 */
#include "runtime/services/Text.hpp"

namespace runtime {

std::string_view trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Some character is kept here, so the search from the end succeeds.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

} // namespace runtime
