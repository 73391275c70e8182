#pragma once

#include "app/command_line.h"

#include <QApplication>
#include <QString>

#include <functional>
#include <memory>

// What decides which display Qt will open and whether it can, read before
// QApplication exists: without a display Qt would abort.
struct DisplayEnvironment {
    QString display; // DISPLAY
    QString wayland_display; // WAYLAND_DISPLAY
    QString wayland_socket; // WAYLAND_SOCKET, a socket handed over open
    QString runtime_dir; // XDG_RUNTIME_DIR
    QString qpa_platform; // QT_QPA_PLATFORM
    QString session_type; // XDG_SESSION_TYPE: "x11", "wayland", ...
    // False where a window needs no X11 or Wayland server (Windows, macOS).
    bool needs_display_server = true;
    std::function<bool(const QString&)> path_exists;

    // The variables above as `variable` gives them by name.
    static DisplayEnvironment read(const std::function<QString(const char*)>& variable);
    static DisplayEnvironment from_process();
};

// What to do about the display before Qt starts. A native Wayland window can
// neither place itself nor keep a level, and tiling compositors stretch it
// over the output, so a Wayland session goes through XWayland when an X
// display is there.
struct DisplayPlan {
    QString platform; // for QT_QPA_PLATFORM before Qt starts; empty: Qt's own choice
    QString notice; // one line for stderr once the display is open; empty: none
    QString error; // one line for stderr instead of starting; empty: start
    int exit_code = 0; // the status to end with after `error`
};

// The user's choice of platform (-platform, QT_QPA_PLATFORM) stands; the
// plan refuses a start when no platform Qt would try has its display.
DisplayPlan plan_display(const CommandLine& line, const DisplayEnvironment& env);

// The plan for this process, its platform already set into QT_QPA_PLATFORM.
DisplayPlan prepare_display(const CommandLine& line);

// Opens the display by making the application. Qt ends a start on a display
// it cannot open with abort() and advice to reinstall; here that becomes one
// line on stderr naming the cause and exit status 1, after `before_failing`
// has run (no destructor runs then).
std::unique_ptr<QApplication> open_display(int& argc, char** argv,
                                           std::function<void()> before_failing);

// What open_display() guards the start with: from construction to finish(),
// Qt's fatal message ends the process as above, and the messages Qt logs
// meanwhile are held and passed on at finish().
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(std::function<void()> on_failure);
    ~PlatformStartGuard() { finish(); }
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    void finish();

private:
    bool active = true;
};
