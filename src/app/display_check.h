#pragma once

#include "app/command_line.h"

#include <QString>

#include <functional>

// What decides whether Qt will find a display to open, read before
// QApplication exists: without one it would abort.
struct DisplayEnvironment {
    QString display; // DISPLAY
    QString wayland_display; // WAYLAND_DISPLAY
    QString wayland_socket; // WAYLAND_SOCKET, a socket handed over open
    QString runtime_dir; // XDG_RUNTIME_DIR
    QString qpa_platform; // QT_QPA_PLATFORM
    QString session_type; // XDG_SESSION_TYPE: "x11", "wayland", ...
    std::function<bool(const QString&)> path_exists;

    static DisplayEnvironment from_process();
};

// True on systems where a window needs a display server (X11 or Wayland).
bool needs_display_server();

// Empty when the platform Qt will use has what it needs; otherwise a line
// that names what is missing.
QString missing_display(const CommandLine& line, const DisplayEnvironment& env);
