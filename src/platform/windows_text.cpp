#include "platform/windows_text.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace win_text {

std::string utf8_of(const wchar_t* text)
{
    // -1: the length includes the closing NUL, which is dropped after.
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 1)
        return std::string();
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), needed, nullptr, nullptr) != needed)
        return std::string();
    utf8.pop_back();
    return utf8;
}

} // namespace win_text
