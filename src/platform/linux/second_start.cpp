#include "platform/second_start.h"

#include <cstdlib>

std::string private_socket_name(const std::string& stem)
{
    // The runtime directory belongs to the user alone (mode 0700) and goes
    // with the session; a relative or missing one is not to be trusted.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/')
        return {};
    return std::string(runtime) + '/' + stem + ".socket";
}

void allow_foreground_for(std::int64_t)
{
    // An X window manager decides on focus by itself.
}
