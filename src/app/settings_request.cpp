#include "app/settings_request.h"

namespace {

std::string line(std::string_view word, std::string_view version)
{
    std::string text = "korvel ";
    text.append(version).append(1, ' ').append(word).append(1, '\n');
    return text;
}

} // namespace

std::string settings_request(std::string_view version)
{
    return line("open-settings", version);
}

RequestReading read_settings_request(std::string_view received, std::string_view version)
{
    const std::string request = settings_request(version);
    if (request.size() > SETTINGS_REQUEST_LIMIT || received.size() > request.size())
        return RequestReading::INVALID;
    if (received == request)
        return RequestReading::VALID;
    // A garbled beginning is dropped at once, not after the timeout.
    if (std::string_view(request).substr(0, received.size()) == received)
        return RequestReading::INCOMPLETE;
    return RequestReading::INVALID;
}

std::string settings_reply(std::string_view version)
{
    return line("settings-opened", version);
}

bool is_settings_reply(std::string_view received, std::string_view version)
{
    return received == settings_reply(version);
}
