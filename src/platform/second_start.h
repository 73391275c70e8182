#pragma once

#include <cstdint>
#include <string>

// What a second start needs of the system to hand its request to the
// running panel.

// The name of a local socket that only this user reaches, made from
// `stem`: on Linux a path in the user's runtime directory (never a shared
// /tmp), empty where the session has none; on Windows a named pipe's name.
std::string private_socket_name(const std::string& stem);

// Lets the process `process_id` take the foreground, as this process may
// while the user has just started it: on Windows the running panel can
// then raise its dialog over the window the user was in. Nothing to do
// where any window may raise itself; a process that is gone is no error.
void allow_foreground_for(std::int64_t process_id);
