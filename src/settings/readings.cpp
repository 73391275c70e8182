#include "settings/readings.h"

#include "settings/config_manager.h"
#include "settings/number_text.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

const Rgb FALLBACK_TINT{10, 10, 10};

std::string_view text_of(const SettingValue& value)
{
    return value.is_string() ? std::string_view(value.get_ref<const std::string&>())
                             : std::string_view();
}

} // namespace

std::optional<Rgb> parse_hex_colour(std::string_view text)
{
    text = without_blanks(text);
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 || !hex_digits_value(text))
        return std::nullopt;
    const auto channel = [text](std::size_t at) {
        return static_cast<int>(*hex_digits_value(text.substr(at, 2)));
    };
    return Rgb{channel(0), channel(2), channel(4)};
}

Rgb tint_colour(std::string_view text)
{
    return parse_hex_colour(text).value_or(FALLBACK_TINT);
}

bool is_on(const ConfigManager& cfg, SettingKey key)
{
    return truth_reading(cfg.get(key));
}

std::int64_t integer_setting(const ConfigManager& cfg, SettingKey key)
{
    if (const std::optional<std::int64_t> number = integer_reading(cfg.get(key)))
        return *number;
    return integer_reading(setting_default(key)).value_or(0);
}

std::int64_t bounded_setting(const ConfigManager& cfg, SettingKey key)
{
    const std::int64_t number = integer_setting(cfg, key);
    const std::optional<IntegerRange>& range = setting_row(key).range;
    return range ? std::clamp(number, range->minimum, range->maximum) : number;
}

std::int64_t ranged_setting(const ConfigManager& cfg, SettingKey key)
{
    const std::int64_t fallback = integer_reading(setting_default(key)).value_or(0);
    const std::optional<std::int64_t> number = integer_reading(cfg.get(key));
    const std::optional<IntegerRange>& range = setting_row(key).range;
    if (!number || (range && (*number < range->minimum || *number > range->maximum)))
        return fallback;
    return *number;
}

Rgb painted_colour(const ConfigManager& cfg, SettingKey key)
{
    if (const std::optional<Rgb> stored = parse_hex_colour(text_of(cfg.get(key))))
        return *stored;
    return tint_colour(text_of(setting_default(key)));
}

int ui_scale_percent(const ConfigManager& cfg)
{
    return static_cast<int>(bounded_setting(cfg, SettingKey::UI_SCALE));
}

int backdrop_alpha(const ConfigManager& cfg)
{
    return static_cast<int>(bounded_setting(cfg, SettingKey::BG_OPACITY));
}

int backdrop_radius(const ConfigManager& cfg)
{
    return static_cast<int>(std::clamp<std::int64_t>(
        integer_setting(cfg, SettingKey::BORDER_RADIUS), 0, std::numeric_limits<int>::max()));
}

std::string text_setting(const ConfigManager& cfg, SettingKey key)
{
    return std::string(text_of(cfg.get(key)));
}

std::optional<WindowLevel> stored_window_level(const ConfigManager& cfg)
{
    const SettingValue& stored = cfg.get(SettingKey::WINDOW_LEVEL);
    if (!stored.is_string())
        return std::nullopt;
    return parse_window_level(stored.get_ref<const std::string&>());
}

std::optional<StoredPosition> stored_position(const ConfigManager& cfg)
{
    const SettingValue& stored_x = cfg.get(SettingKey::POS_X);
    // -1 as a number, whole or real, means no place is stored.
    if (stored_x.is_number() && stored_x.get<double>() == -1.0)
        return std::nullopt;
    const std::optional<std::int64_t> x = integer_reading(stored_x);
    const std::optional<std::int64_t> y = integer_reading(cfg.get(SettingKey::POS_Y));
    if (!x || !y)
        return std::nullopt;
    return StoredPosition{*x, *y};
}

bool position_locked(const ConfigManager& cfg)
{
    return is_on(cfg, SettingKey::LOCK_POSITION);
}
