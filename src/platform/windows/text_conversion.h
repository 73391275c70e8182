#pragma once

// Text between Windows' UTF-16 and the UTF-8 that the rest of the program
// uses.

#include <cstddef>
#include <optional>
#include <string>

namespace win_text {

// UTF-8 form of a NUL-terminated UTF-16 text from the system; a character
// that is not valid UTF-16 becomes U+FFFD. Empty when the conversion fails.
std::string utf8_of(const wchar_t* text);

// UTF-8 form of the first `length` UTF-16 units of `text`, into `out` (its
// room reused); false for invalid UTF-16 (a lone surrogate).
bool wide_to_utf8(const wchar_t* text, std::size_t length, std::string& out);

// UTF-16 form of a UTF-8 text; absent for invalid UTF-8 or an embedded NUL.
std::optional<std::wstring> utf8_to_wide(const std::string& text);

} // namespace win_text
