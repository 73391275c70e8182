#include "settings/window_level.h"

#include <array>

namespace {

// Indexed by the enum's value.
constexpr std::array<const char*, 3> LEVEL_TEXTS{"bottom", "normal", "top"};

} // namespace

std::optional<WindowLevel> parse_window_level(std::string_view text)
{
    for (std::size_t i = 0; i < LEVEL_TEXTS.size(); ++i) {
        if (text == LEVEL_TEXTS[i])
            return static_cast<WindowLevel>(i);
    }
    return std::nullopt;
}

const char* window_level_text(WindowLevel level)
{
    return LEVEL_TEXTS[static_cast<std::size_t>(level)];
}
