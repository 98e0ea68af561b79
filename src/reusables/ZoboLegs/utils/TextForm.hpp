#pragma once

#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace zobolegs {

// A number as the game's texts show it: whole numbers without a fraction, others in their shortest
// exact form, "NaN", "Infinity", "-Infinity".
std::string numberToText(double value);

// The text form of a value for debug lines: texts as they are, booleans as "true"/"false", numbers as
// numberToText, anything printable through its stream operator, everything else "[object]".
template <class T> std::string toText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_arithmetic_v<T>)
        return numberToText(static_cast<double>(value));
    else if constexpr (requires(std::ostream & out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else
        return "[object]";
}

} // namespace zobolegs
