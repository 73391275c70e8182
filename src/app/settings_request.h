#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one request a second start sends to the running panel: "open your
// settings dialog". A single line naming the program's version, so that a
// panel of another version, whose dialog may differ, leaves it alone; the
// panel answers with a line of its own once it has taken the request.

// No valid request is longer: a client that sends more is dropped.
constexpr std::size_t SETTINGS_REQUEST_LIMIT = 64;

enum class RequestReading {
    INCOMPLETE, // a beginning of the request: wait for more, or for the timeout
    VALID, // the whole request and nothing after it
    INVALID, // garbage, another version, too long: drop the client
};

std::string settings_request(std::string_view version);
// Reads what a client has sent so far.
RequestReading read_settings_request(std::string_view received, std::string_view version);

std::string settings_reply(std::string_view version);
// Whether what the panel has sent so far is its whole reply.
bool is_settings_reply(std::string_view received, std::string_view version);
