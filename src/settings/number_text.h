#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Whole numbers in setting texts and JSON escapes.

// The text without the ASCII blanks (space, tab, line ends, form feed,
// vertical tab) around it.
std::string_view without_blanks(std::string_view text);

// An optionally signed decimal whole number with blanks around it allowed;
// one past the 64-bit range gives the nearest bound.
std::optional<std::int64_t> decimal_whole_number(std::string_view text);

// Hexadecimal digits only (either case, no sign, no prefix), as a number;
// absent for an empty text or any other character.
std::optional<std::uint32_t> hex_digits_value(std::string_view digits);
