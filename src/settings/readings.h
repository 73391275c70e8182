#pragma once

#include "settings/settings_table.h"
#include "settings/window_level.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ConfigManager;

// What the program reads from its settings, each reading rule written once.
// Where two readers take one setting differently on purpose, each asks for
// its own reading below.

// A switch: off for false, null, 0 and empty values, on for anything else.
bool is_on(const ConfigManager& cfg, SettingKey key);

// The integer reading of a setting, or its default where the stored value
// has none (null, a list, a text that holds no whole number).
std::int64_t integer_setting(const ConfigManager& cfg, SettingKey key);

// The integer reading bounded to the setting's range (the settings
// dialog's controls and the panel use the same bounds).
std::int64_t bounded_setting(const ConfigManager& cfg, SettingKey key);

// The integer reading where it lies within the setting's range; the
// default for a value outside it or one with no integer reading. For
// settings where the nearest bound would be a guess at what was meant (an
// alert's level of 900 is no nearer to 100 than to 90).
std::int64_t ranged_setting(const ConfigManager& cfg, SettingKey key);

// The UI scale in percent, 70 to 160.
int ui_scale_percent(const ConfigManager& cfg);

// The backdrop tint's alpha, 0 to 255.
int backdrop_alpha(const ConfigManager& cfg);

// The backdrop's corner radius in pixels: a negative value paints square
// corners, and any radius past half the height paints the same round ends,
// so only the lower bound matters (the upper one keeps an int).
int backdrop_radius(const ConfigManager& cfg);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

// "#" and six hexadecimal digits, with blanks around it and the "#"
// optional and digits of either case; absent for any other text.
std::optional<Rgb> parse_hex_colour(std::string_view text);

// The backdrop's reading of a colour text: the hex colour, or (10, 10, 10)
// where the text holds none.
Rgb tint_colour(std::string_view text);

// A colour setting painted by the program itself: the hex colour stored,
// else the default's.
Rgb painted_colour(const ConfigManager& cfg, SettingKey key);

// A text setting as it stands, empty when the value is not a text: a
// colour for style sheets, which take any colour Qt knows ("red" shows
// red), or the language's code.
std::string text_setting(const ConfigManager& cfg, SettingKey key);

// The stored window level; absent for a value that names none of the three
// (the panel stacks it as "normal", the dialog shows its first entry).
std::optional<WindowLevel> stored_window_level(const ConfigManager& cfg);

struct StoredPosition {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The panel's stored place; absent while none is stored (pos_x -1) or where
// a hand-edited coordinate is no number.
std::optional<StoredPosition> stored_position(const ConfigManager& cfg);

// Whether a drag may move the panel.
bool position_locked(const ConfigManager& cfg);
