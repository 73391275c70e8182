#pragma once

#include <cstdint>
#include <memory>

// xcb's connection type, as xcb.h declares it.
struct xcb_connection_t;

// A native window as the stacking call needs it: on X11 the connection it
// was made on and its id, on Windows its HWND (and no connection).
struct NativeWindow {
    xcb_connection_t* x11_connection = nullptr;
    std::uintptr_t id = 0;
};

// Where a window stands among the others: behind all of them, among them
// like any window, or kept above them.
enum class StackingLevel { BOTTOM, NORMAL, TOP };

// Places a native window in the stacking order for its level: TOP keeps it
// above ordinary windows, BOTTOM puts it behind all of them, NORMAL takes
// the always-on-top state away. Failures are silent: the window stays where
// it was, which is the best answer the panel has to a failed placement.
class WindowStacking {
public:
    virtual ~WindowStacking() = default;
    virtual void apply(const NativeWindow& window, StackingLevel level) = 0;
};

// The stacking of the windowing system this build targets.
std::unique_ptr<WindowStacking> make_window_stacking();
