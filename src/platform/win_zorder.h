#pragma once

#include "settings/window_level.h"

#include <cstdint>

// xcb's connection type, as xcb.h declares it.
struct xcb_connection_t;

// A native window as the stacking call needs it: on X11 the connection it
// was made on and its id, on Windows its HWND (and no connection).
struct NativeWindow {
    xcb_connection_t* x11_connection = nullptr;
    std::uintptr_t id = 0;
};

// Places the panel's native window in the stacking order for its window
// level: TOP keeps it above ordinary windows, BOTTOM puts it behind all of
// them, NORMAL takes the always-on-top state away. Failures are silent.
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

    // The insert-after value for a level.
    static std::intptr_t insert_after_for(WindowLevel level)
    {
        switch (level) {
        case WindowLevel::TOP:
            return HWND_TOPMOST;
        case WindowLevel::BOTTOM:
            return HWND_BOTTOM;
        case WindowLevel::NORMAL:
            break;
        }
        return HWND_NOTOPMOST;
    }

    static void apply(const NativeWindow& window, WindowLevel level);
};
