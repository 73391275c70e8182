#include "panel/window/native_window.h"

// No X11 here: the stacking call needs the window alone.
xcb_connection_t* application_x11_connection()
{
    return nullptr;
}
