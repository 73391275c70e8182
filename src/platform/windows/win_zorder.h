#pragma once

#include "platform/window_stacking.h"

#include <cstdint>

// Windows' stacking: SetWindowPos with the insert-after handle of the level.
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
    static constexpr std::intptr_t insert_after_for(StackingLevel level)
    {
        switch (level) {
        case StackingLevel::TOP:
            return HWND_TOPMOST;
        case StackingLevel::BOTTOM:
            return HWND_BOTTOM;
        case StackingLevel::NORMAL:
            break;
        }
        return HWND_NOTOPMOST;
    }

    static void apply(const NativeWindow& window, StackingLevel level);
};
