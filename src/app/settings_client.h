#pragma once

#include <QString>

// How long a second start waits for the running panel to take its request.
constexpr int SETTINGS_ANSWER_TIMEOUT_MS = 2000;

// Asks the panel listening on `socket_name` to open its settings dialog and
// waits, at most `timeout_ms`, for its answer; false when none came (no
// such panel yet, an older or a hung one). Blocks: for a process that runs
// no event loop, before it has a window.
bool ask_for_settings(const QString& socket_name, int timeout_ms);
