#include "platform/windows/win_zorder.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

class WindowsStacking final : public WindowStacking {
public:
    void apply(const NativeWindow& window, StackingLevel level) override
    {
        WinZOrder::apply(window, level);
    }
};

} // namespace

void WinZOrder::apply(const NativeWindow& window, StackingLevel level)
{
    try {
        const auto insert_after = reinterpret_cast<HWND>(insert_after_for(level));
        // A window that is gone or not ours just stays where it is: the
        // panel has no better answer to a failed placement than none.
        (void)SetWindowPos(reinterpret_cast<HWND>(window.id), insert_after, 0, 0, 0, 0, FLAGS);
    } catch (...) {
        // The panel's caller runs inside Qt's event handlers; nothing may escape.
    }
}

std::unique_ptr<WindowStacking> make_window_stacking()
{
    return std::make_unique<WindowsStacking>();
}
