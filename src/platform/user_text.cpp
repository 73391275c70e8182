#include "platform/user_text.h"

std::string english_text(const UserMessage& message)
{
    std::string text;
    for (const char* at = message.text; *at != '\0'; ++at) {
        const char digit = at[1];
        if (*at == '%' && digit >= '1' && digit <= '9' &&
            static_cast<std::size_t>(digit - '1') < message.arguments.size()) {
            text += message.arguments[static_cast<std::size_t>(digit - '1')];
            ++at;
        } else {
            text += *at;
        }
    }
    return text;
}
