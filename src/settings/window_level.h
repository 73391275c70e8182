#pragma once

#include <optional>
#include <string_view>

// Where the panel stands among the other windows: pinned behind them all,
// among them like any window, or kept above them.
enum class WindowLevel { BOTTOM, NORMAL, TOP };

// The level a stored text names: an exact, case-sensitive "bottom",
// "normal" or "top"; absent for any other text. Each reader decides what an
// unknown text means to it.
std::optional<WindowLevel> parse_window_level(std::string_view text);

// The text a level is stored as.
const char* window_level_text(WindowLevel level);
