#pragma once

#include "platform/win_zorder.h"

class QWidget;

// The widget's native window for the stacking call: no window (id 0) on
// platforms that draw into memory only.
NativeWindow native_window_of(QWidget& widget);

// The application's X connection when Qt runs on X11, else null. One
// definition per operating system.
xcb_connection_t* application_x11_connection();
