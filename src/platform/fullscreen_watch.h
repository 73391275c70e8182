#pragma once

#include "platform/window_stacking.h"

#include <memory>
#include <optional>

// A rectangle in the windowing system's own pixels, on the desktop as a
// whole (all screens side by side).
struct DesktopArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What the window manager says of the window that has the focus.
struct ActiveWindow {
    bool fullscreen = false;
    DesktopArea area;
};

// Whether the pill, at `pill`, steps aside for the active window: that one
// is full-screen and covers the pill's centre. A full-screen window fills
// its own screen (or the screens it was spread over) and no other, so the
// centre tells the pill's screen from the others without knowing where the
// screens lie. No active window (or no window manager to say which it is)
// hides nothing.
bool stands_aside_for(const std::optional<ActiveWindow>& active, const DesktopArea& pill);

// Tells when a full-screen window is active on the pill's screen, from the
// windowing system's own notices, never by asking it over and over. The
// notices reach it through the application's native event filter.
class FullscreenWatch {
public:
    virtual ~FullscreenWatch() = default;
    // Follows the pill's native window; called again whenever the window
    // may have been made afresh. A window with no id is not followed.
    virtual void watch(const NativeWindow& pill) = 0;
    // A native event as the application's event filter receives it (an
    // xcb_generic_event_t on X11, a MSG on Windows); true when it may have
    // changed the answer. It is never consumed.
    virtual bool take_event(const void* message) = 0;
    // Whether a full-screen window is active on the pill's screen now.
    virtual bool fullscreen_on_pill_screen() = 0;
};

// The watch of the windowing system this build targets; one that never
// sees a full-screen window where the system has no such notices.
std::unique_ptr<FullscreenWatch> make_fullscreen_watch();
