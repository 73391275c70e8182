#include "platform/user_text.h"

std::string filled_in(const char* text, const std::vector<std::string>& arguments)
{
    std::string filled;
    for (const char* at = text; *at != '\0'; ++at) {
        const char digit = at[1];
        if (*at == '%' && digit >= '1' && digit <= '9' &&
            static_cast<std::size_t>(digit - '1') < arguments.size()) {
            filled += arguments[static_cast<std::size_t>(digit - '1')];
            ++at;
        } else {
            filled += *at;
        }
    }
    return filled;
}

std::string english_text(const UserMessage& message)
{
    return filled_in(message.text, message.arguments);
}
