#pragma once

#include "settings/setting_value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Every setting the program reads or writes. Code names a setting only
// through these, so a misspelt key does not compile; each key's text, its
// default and how it is read are written once, in the table below.
enum class SettingKey : unsigned char {
    SHOW_CPU,
    SHOW_RAM,
    SHOW_DISK,
    SHOW_NET,
    SHOW_BAT,
    BG_COLOR,
    BG_OPACITY,
    TEXT_COLOR,
    BORDER_RADIUS,
    FAKE_GLASS,
    WINDOW_LEVEL,
    LOCK_POSITION,
    POS_X,
    POS_Y,
    UI_SCALE,
    CPU_COLOR,
    RAM_COLOR,
    DISK_COLOR,
    NET_COLOR,
    BAT_COLOR,
    // Not part of the file's fixed form.
    SHOW_TEMP,
    SHOW_GPU,
    TEMP_COLOR,
    GPU_COLOR,
    SHOW_DETAILS,
    SHOW_IO,
    IO_COLOR,
    LANGUAGE,
    ALERT_COLOR,
    CPU_ALERT_ON,
    CPU_ALERT_LEVEL,
    CPU_ALERT_SECONDS,
    RAM_ALERT_ON,
    RAM_ALERT_LEVEL,
    RAM_ALERT_SECONDS,
    DISK_ALERT_ON,
    DISK_ALERT_LEVEL,
    DISK_ALERT_SECONDS,
    TEMP_ALERT_ON,
    TEMP_ALERT_LEVEL,
    TEMP_ALERT_SECONDS,
    GPU_ALERT_ON,
    GPU_ALERT_LEVEL,
    GPU_ALERT_SECONDS,
    BAT_ALERT_ON,
    BAT_ALERT_LEVEL,
    BAT_ALERT_SECONDS,
    CLICK_THROUGH,
    HIDE_FULLSCREEN,
    ALERT_NOTIFY,
};

// How a setting's stored value is turned into what the program uses.
enum class Reading : unsigned char {
    TRUTH, // on or off
    INTEGER, // a whole number, bounded to the row's range where it has one
    COLOUR, // a colour text
    LEVEL, // a window level text
    LANGUAGE, // a language code ("de", "pt_BR"), or empty for the system's
};

// Whether a setting belongs to the file's fixed form: those are always in
// the map and the file, in the table's order. The others stay out of a file
// until the user changes them, and are then appended after the fixed form,
// so a file that never had them keeps every byte.
enum class Presence : unsigned char { FIXED_FORM, WHEN_SET };

// The bounds within which an integer setting is used and edited.
struct IntegerRange {
    std::int64_t minimum;
    std::int64_t maximum;
};

struct SettingRow {
    SettingKey key;
    const char* name;
    Reading reading;
    Presence presence;
    // Used for INTEGER settings that have bounds.
    std::optional<IntegerRange> range;
};

// The table, in the file's order.
const SettingRow& setting_row(SettingKey key);
// The number of settings; the keys are the numbers below it.
std::size_t setting_count();

// The key a file's entry names, if any.
std::optional<SettingKey> setting_key_named(std::string_view name);

// A setting's default value.
const SettingValue& setting_default(SettingKey key);

// The settings of the file's fixed form with their defaults, in the file's
// order.
const SettingValue& DEFAULT_CONFIG();
