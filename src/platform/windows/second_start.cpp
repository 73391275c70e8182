#include "platform/second_start.h"

#include <windows.h>

std::string private_socket_name(const std::string& stem)
{
    // Qt makes a plain name the pipe \\.\pipe\<name>; its access list lets
    // the user alone in. Another user's settings file lies elsewhere, so
    // its panel has another name.
    return stem;
}

void allow_foreground_for(std::int64_t process_id)
{
    if (process_id <= 0 || process_id > MAXDWORD)
        return;
    // Refused when this process has lost the foreground itself: the panel's
    // dialog then shows, flashing in the taskbar, as any window would.
    AllowSetForegroundWindow(static_cast<DWORD>(process_id));
}
