#include "settings/settings_table.h"

#include "settings/window_level.h"

#include <utility>
#include <vector>

namespace {

struct TableEntry {
    SettingRow row;
    SettingValue default_value;
};

constexpr IntegerRange OPACITY_RANGE{0, 255};
constexpr IntegerRange RADIUS_RANGE{0, 40};
constexpr IntegerRange SCALE_RANGE{70, 160};
constexpr IntegerRange PERCENT_LEVEL_RANGE{1, 100};
constexpr IntegerRange DEGREES_LEVEL_RANGE{30, 120};
constexpr IntegerRange CHARGE_LEVEL_RANGE{1, 99};
constexpr IntegerRange SUSTAIN_RANGE{0, 600};

TableEntry entry(SettingKey key, const char* name, Reading reading, SettingValue default_value,
                 std::optional<IntegerRange> range = std::nullopt,
                 Presence presence = Presence::FIXED_FORM)
{
    return TableEntry{SettingRow{key, name, reading, presence, range}, std::move(default_value)};
}

TableEntry when_set(SettingKey key, const char* name, Reading reading, SettingValue default_value,
                    std::optional<IntegerRange> range = std::nullopt)
{
    return entry(key, name, reading, std::move(default_value), range, Presence::WHEN_SET);
}

// Indexed by the key's value. A new setting that is not part of the file's
// fixed form is a row with Presence::WHEN_SET, after the others.
const std::vector<TableEntry>& table()
{
    using K = SettingKey;
    using R = Reading;
    static const std::vector<TableEntry> rows{
        entry(K::SHOW_CPU, "show_cpu", R::TRUTH, true),
        entry(K::SHOW_RAM, "show_ram", R::TRUTH, true),
        entry(K::SHOW_DISK, "show_disk", R::TRUTH, false),
        entry(K::SHOW_NET, "show_net", R::TRUTH, false),
        entry(K::SHOW_BAT, "show_bat", R::TRUTH, true),
        entry(K::BG_COLOR, "bg_color", R::COLOUR, "#0a0a0a"),
        entry(K::BG_OPACITY, "bg_opacity", R::INTEGER, 150, OPACITY_RANGE),
        entry(K::TEXT_COLOR, "text_color", R::COLOUR, "#ffffff"),
        entry(K::BORDER_RADIUS, "border_radius", R::INTEGER, 18, RADIUS_RANGE),
        entry(K::FAKE_GLASS, "fake_glass", R::TRUTH, true),
        entry(K::WINDOW_LEVEL, "window_level", R::LEVEL, window_level_text(WindowLevel::BOTTOM)),
        entry(K::LOCK_POSITION, "lock_position", R::TRUTH, false),
        entry(K::POS_X, "pos_x", R::INTEGER, -1),
        entry(K::POS_Y, "pos_y", R::INTEGER, -1),
        entry(K::UI_SCALE, "ui_scale", R::INTEGER, 100, SCALE_RANGE),
        entry(K::CPU_COLOR, "cpu_color", R::COLOUR, "#ff4d4d"),
        entry(K::RAM_COLOR, "ram_color", R::COLOUR, "#00e676"),
        entry(K::DISK_COLOR, "disk_color", R::COLOUR, "#ff9f43"),
        entry(K::NET_COLOR, "net_color", R::COLOUR, "#17c0eb"),
        entry(K::BAT_COLOR, "bat_color", R::COLOUR, "#7158e2"),
        entry(K::SHOW_TEMP, "show_temp", R::TRUTH, false, std::nullopt, Presence::WHEN_SET),
        entry(K::SHOW_GPU, "show_gpu", R::TRUTH, false, std::nullopt, Presence::WHEN_SET),
        entry(K::TEMP_COLOR, "temp_color", R::COLOUR, "#ffd166", std::nullopt, Presence::WHEN_SET),
        entry(K::GPU_COLOR, "gpu_color", R::COLOUR, "#ff9ff3", std::nullopt, Presence::WHEN_SET),
        entry(K::SHOW_DETAILS, "show_details", R::TRUTH, true, std::nullopt, Presence::WHEN_SET),
        entry(K::SHOW_IO, "show_io", R::TRUTH, false, std::nullopt, Presence::WHEN_SET),
        entry(K::IO_COLOR, "io_color", R::COLOUR, "#c8d6e5", std::nullopt, Presence::WHEN_SET),
        entry(K::LANGUAGE, "language", R::LANGUAGE, "", std::nullopt, Presence::WHEN_SET),
        when_set(K::ALERT_COLOR, "alert_color", R::COLOUR, "#ff3b30"),
        when_set(K::CPU_ALERT_ON, "cpu_alert_on", R::TRUTH, true),
        when_set(K::CPU_ALERT_LEVEL, "cpu_alert_level", R::INTEGER, 90, PERCENT_LEVEL_RANGE),
        when_set(K::CPU_ALERT_SECONDS, "cpu_alert_seconds", R::INTEGER, 10, SUSTAIN_RANGE),
        when_set(K::RAM_ALERT_ON, "ram_alert_on", R::TRUTH, true),
        when_set(K::RAM_ALERT_LEVEL, "ram_alert_level", R::INTEGER, 90, PERCENT_LEVEL_RANGE),
        when_set(K::RAM_ALERT_SECONDS, "ram_alert_seconds", R::INTEGER, 5, SUSTAIN_RANGE),
        when_set(K::DISK_ALERT_ON, "disk_alert_on", R::TRUTH, true),
        when_set(K::DISK_ALERT_LEVEL, "disk_alert_level", R::INTEGER, 95, PERCENT_LEVEL_RANGE),
        when_set(K::DISK_ALERT_SECONDS, "disk_alert_seconds", R::INTEGER, 5, SUSTAIN_RANGE),
        when_set(K::TEMP_ALERT_ON, "temp_alert_on", R::TRUTH, true),
        when_set(K::TEMP_ALERT_LEVEL, "temp_alert_level", R::INTEGER, 90, DEGREES_LEVEL_RANGE),
        when_set(K::TEMP_ALERT_SECONDS, "temp_alert_seconds", R::INTEGER, 5, SUSTAIN_RANGE),
        // A game keeps a GPU busy on purpose.
        when_set(K::GPU_ALERT_ON, "gpu_alert_on", R::TRUTH, false),
        when_set(K::GPU_ALERT_LEVEL, "gpu_alert_level", R::INTEGER, 95, PERCENT_LEVEL_RANGE),
        when_set(K::GPU_ALERT_SECONDS, "gpu_alert_seconds", R::INTEGER, 30, SUSTAIN_RANGE),
        when_set(K::BAT_ALERT_ON, "bat_alert_on", R::TRUTH, true),
        when_set(K::BAT_ALERT_LEVEL, "bat_alert_level", R::INTEGER, 15, CHARGE_LEVEL_RANGE),
        when_set(K::BAT_ALERT_SECONDS, "bat_alert_seconds", R::INTEGER, 5, SUSTAIN_RANGE),
        entry(K::CLICK_THROUGH, "click_through", R::TRUTH, false, std::nullopt, Presence::WHEN_SET),
        entry(K::HIDE_FULLSCREEN, "hide_fullscreen", R::TRUTH, true, std::nullopt,
              Presence::WHEN_SET),
        // Telling the desktop is output beyond the panel's own windows: only
        // when asked for.
        when_set(K::ALERT_NOTIFY, "alert_notify", R::TRUTH, false),
    };
    return rows;
}

const TableEntry& entry_of(SettingKey key)
{
    return table()[static_cast<std::size_t>(key)];
}

} // namespace

const SettingRow& setting_row(SettingKey key)
{
    return entry_of(key).row;
}

std::size_t setting_count()
{
    return table().size();
}

std::optional<SettingKey> setting_key_named(std::string_view name)
{
    for (const TableEntry& each : table()) {
        if (name == each.row.name)
            return each.row.key;
    }
    return std::nullopt;
}

const SettingValue& setting_default(SettingKey key)
{
    return entry_of(key).default_value;
}

const SettingValue& DEFAULT_CONFIG()
{
    static const SettingValue defaults = [] {
        SettingValue map = SettingValue::object();
        for (const TableEntry& each : table()) {
            if (each.row.presence == Presence::FIXED_FORM)
                map[each.row.name] = each.default_value;
        }
        return map;
    }();
    return defaults;
}
