#include "platform/windows/text_conversion.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <climits>
#include <cwchar>

namespace win_text {

namespace {

// `units` UTF-16 units into `out`; `flags` says what an invalid unit does
// (WC_ERR_INVALID_CHARS: the conversion fails; 0: it becomes U+FFFD).
bool to_utf8(const wchar_t* text, std::size_t units, DWORD flags, std::string& out)
{
    out.clear();
    if (units == 0)
        return true;
    if (units > static_cast<std::size_t>(INT_MAX))
        return false;
    const int length = static_cast<int>(units);
    const int needed =
        WideCharToMultiByte(CP_UTF8, flags, text, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return false;
    out.resize(static_cast<std::size_t>(needed));
    const int written =
        WideCharToMultiByte(CP_UTF8, flags, text, length, out.data(), needed, nullptr, nullptr);
    if (written != needed) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace

std::string utf8_of(const wchar_t* text)
{
    std::string utf8;
    if (text == nullptr || !to_utf8(text, std::wcslen(text), 0, utf8))
        return std::string();
    return utf8;
}

bool wide_to_utf8(const wchar_t* text, std::size_t length, std::string& out)
{
    return to_utf8(text, length, WC_ERR_INVALID_CHARS, out);
}

std::optional<std::wstring> utf8_to_wide(const std::string& text)
{
    if (text.empty())
        return std::wstring();
    if (text.find('\0') != std::string::npos || text.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    const int length = static_cast<int>(text.size());
    const int needed =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    const int written = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length,
                                            wide.data(), needed);
    if (written != needed)
        return std::nullopt;
    return wide;
}

} // namespace win_text
