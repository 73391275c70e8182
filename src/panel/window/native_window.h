#pragma once

#include "platform/window_stacking.h"

#include <functional>

class QWidget;

// The widget's native window for the stacking call: no window (id 0) on
// platforms that draw into memory only.
NativeWindow native_window_of(QWidget& widget);

// The application's X connection when Qt runs on X11, else null. One
// definition per operating system.
xcb_connection_t* application_x11_connection();

// Whether the widget's window is typed a desktop window for the window
// manager (X11's _NET_WM_WINDOW_TYPE_DESKTOP), and making it one or not.
// Only on X11; elsewhere the window has no such type and nothing changes.
// The type is written when Qt next sets the window's flags or makes its
// native window; a window manager reads it when it takes the window on.
bool window_types_apply();
bool has_desktop_window_type(const QWidget& widget);
void set_desktop_window_type(QWidget& widget, bool desktop);

// Lowers the widget's window now and once more when its native window is
// next exposed: a window manager stacks a newly mapped window as it likes,
// so a lower sent before it has taken the window on can be undone. For a
// window just shown with a native window Qt has made afresh.
void lower_once_mapped(QWidget& widget);
// Runs `step` on the widget when its window is next exposed, once; for a
// window just shown, once the window manager has taken it on.
void once_mapped(QWidget& widget, std::function<void(QWidget&)> step);

// Shows the widget's window at the widget's size. A hidden window keeps its
// native window's size, not the widget's, until it is shown; where showing
// moves it onto another screen, Qt 6.8 gives the widget that stale size (Qt's
// default 640x480 for a native window made before the panel was sized).
void show_at_own_size(QWidget& widget);
