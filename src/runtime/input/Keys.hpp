#pragma once

#include <cstdint>

namespace runtime {

// Key codes of keyboard events (the classic virtual-key numbering), plus the device keys.
namespace Keys {
inline constexpr std::uint32_t BACKSPACE = 8;
inline constexpr std::uint32_t TAB = 9;
inline constexpr std::uint32_t ENTER = 13;
inline constexpr std::uint32_t SHIFT = 16;
inline constexpr std::uint32_t CONTROL = 17;
inline constexpr std::uint32_t ALTERNATE = 18;
inline constexpr std::uint32_t ESCAPE = 27;
inline constexpr std::uint32_t SPACE = 32;
inline constexpr std::uint32_t PAGE_UP = 33;
inline constexpr std::uint32_t PAGE_DOWN = 34;
inline constexpr std::uint32_t END = 35;
inline constexpr std::uint32_t HOME = 36;
inline constexpr std::uint32_t LEFT = 37;
inline constexpr std::uint32_t UP = 38;
inline constexpr std::uint32_t RIGHT = 39;
inline constexpr std::uint32_t DOWN = 40;
inline constexpr std::uint32_t INSERT = 45;
inline constexpr std::uint32_t DELETE_KEY = 46;
// Digits are 48..57 ('0'..'9'), letters 65..90 ('A'..'Z').
inline constexpr std::uint32_t NUMBER_0 = 48;
inline constexpr std::uint32_t A = 65;
inline constexpr std::uint32_t Z = 90;
inline constexpr std::uint32_t F1 = 112; // F1..F12 are 112..123
inline constexpr std::uint32_t F12 = 123;
// Device keys of phones and tablets.
inline constexpr std::uint32_t MENU = 16777234;
inline constexpr std::uint32_t BACK = 16777238;
inline constexpr std::uint32_t SEARCH = 16777247;
} // namespace Keys

} // namespace runtime
