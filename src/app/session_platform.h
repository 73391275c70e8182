#pragma once

#include "app/command_line.h"
#include "app/display_check.h"

#include <QString>

// How the panel meets a Wayland session. A native Wayland window can neither
// place itself nor keep a level, and tiling compositors stretch it over the
// output; through XWayland it behaves as on X11.
struct SessionPlatform {
    QString platform; // for QT_QPA_PLATFORM before Qt starts; empty: Qt's own choice
    QString notice; // one line for stderr once the panel runs; empty: none
};

// The user's choice of platform (-platform, QT_QPA_PLATFORM) stands. In a
// Wayland session the panel goes through XWayland when an X display is
// there, and natively, with a notice, when not.
SessionPlatform choose_session_platform(const CommandLine& line, const DisplayEnvironment& env);
