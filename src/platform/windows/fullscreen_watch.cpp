#include "platform/fullscreen_watch.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

// The shell tells every application bar when a full-screen program opens or
// closes on its monitor (ABN_FULLSCREENAPP), as it does for the taskbar. A
// bar that is registered but never asks for a place takes no room from the
// desktop; the pill is one only to hear that notice.

namespace {

std::optional<DesktopArea> area_of(HWND window)
{
    RECT rect{};
    if (!window || !GetWindowRect(window, &rect))
        return std::nullopt;
    return DesktopArea{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

class WindowsFullscreenWatch final : public FullscreenWatch {
public:
    WindowsFullscreenWatch()
        : notice(RegisterWindowMessageW(L"KorvelFullscreenNotice"))
    {
    }

    ~WindowsFullscreenWatch() override { unregister(); }

    void watch(const NativeWindow& window) override
    {
        const auto hwnd = reinterpret_cast<HWND>(window.id);
        if (!hwnd || hwnd == bar || notice == 0)
            return;
        unregister();
        APPBARDATA data = bar_data(hwnd);
        data.uCallbackMessage = notice;
        if (SHAppBarMessage(ABM_NEW, &data))
            bar = hwnd;
    }

    bool take_event(const void* message) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        if (!bar || !msg || msg->hwnd != bar || msg->message != notice ||
            msg->wParam != ABN_FULLSCREENAPP)
            return false;
        fullscreen_opened = msg->lParam != 0;
        // The program that went full-screen has the foreground as the notice
        // comes; it is read once, here, never polled.
        opened_on = fullscreen_opened ? area_of(GetForegroundWindow()) : std::nullopt;
        return true;
    }

    bool fullscreen_on_pill_screen() override
    {
        const std::optional<DesktopArea> pill = area_of(bar);
        if (!fullscreen_opened || !pill)
            return false;
        // Where the foreground window cannot be read, the shell's word for
        // this monitor stands.
        if (!opened_on)
            return true;
        return stands_aside_for(ActiveWindow{true, *opened_on}, *pill);
    }

private:
    static APPBARDATA bar_data(HWND hwnd)
    {
        APPBARDATA data{};
        data.cbSize = sizeof(data);
        data.hWnd = hwnd;
        return data;
    }

    void unregister()
    {
        if (!bar)
            return;
        APPBARDATA data = bar_data(bar);
        SHAppBarMessage(ABM_REMOVE, &data);
        bar = nullptr;
        fullscreen_opened = false;
        opened_on.reset();
    }

    UINT notice = 0;
    HWND bar = nullptr;
    bool fullscreen_opened = false;
    std::optional<DesktopArea> opened_on;
};

} // namespace

std::unique_ptr<FullscreenWatch> make_fullscreen_watch()
{
    return std::make_unique<WindowsFullscreenWatch>();
}
