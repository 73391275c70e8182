#include "panel/native_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Platforms that draw into memory only: their window ids are counters, not
// handles, and on Windows such a number may name some other program's window.
bool has_native_windows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

NativeWindow native_window_of(QWidget& widget)
{
    if (!has_native_windows())
        return {};
    // Qt on X11 replaces the native window when the stays-on-top flag
    // changes, and the widget's winId() goes on naming the old one; its
    // QWindow always holds the live one.
    const QWindow* window = widget.windowHandle();
    const auto id = static_cast<std::uintptr_t>(window ? window->winId() : widget.winId());
    return NativeWindow{application_x11_connection(), id};
}
