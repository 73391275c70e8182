#include "platform/user_text.h"

std::string filled_in(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char digit = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (pattern[at] == '%' && digit >= '1' && digit <= '9' &&
            static_cast<std::size_t>(digit - '1') < arguments.size()) {
            text += arguments[static_cast<std::size_t>(digit - '1')];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

std::string english_text(const UserMessage& message)
{
    return filled_in(message.text, message.arguments);
}
