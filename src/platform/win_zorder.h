#pragma once

#include <cstdint>
#include <string>

// Places the panel's native window in the stacking order for its window
// level: "top" keeps it above ordinary windows, "bottom" puts it behind all
// of them, anything else ("normal" included) takes the always-on-top state
// away. Failures are silent.
class WinZOrder {
public:
    static constexpr std::intptr_t HWND_TOPMOST = -1;
    static constexpr std::intptr_t HWND_NOTOPMOST = -2;
    static constexpr std::intptr_t HWND_BOTTOM = 1;
    static constexpr unsigned SWP_NOSIZE = 0x0001;
    static constexpr unsigned SWP_NOMOVE = 0x0002;
    static constexpr unsigned SWP_NOACTIVATE = 0x0010;
    static constexpr unsigned SWP_SHOWWINDOW = 0x0040;
    static constexpr unsigned FLAGS = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW;

    // The insert-after value for a level: exact, case-sensitive match.
    static std::intptr_t insert_after_for(const std::string& level)
    {
        if (level == "top")
            return HWND_TOPMOST;
        if (level == "bottom")
            return HWND_BOTTOM;
        return HWND_NOTOPMOST;
    }

    // hwnd is the native window handle (the widget's winId()).
    static void apply(std::uintptr_t hwnd, const std::string& level);
};
