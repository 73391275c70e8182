#pragma once

#include <string>

namespace win_text {

// UTF-8 form of a NUL-terminated UTF-16 text from the system; a character
// that is not valid UTF-16 becomes U+FFFD. Empty when the conversion fails.
std::string utf8_of(const wchar_t* text);

} // namespace win_text
