#pragma once

#include "settings/setting_keys.h"

#include <array>
#include <cstddef>

// The five modules, always in this order.
struct ModuleInfo {
    const char* key;
    const char* title;
    bool wide; // the net block is wider than the others
    SettingKey visibility_key;
    SettingKey color_key;
};

inline constexpr std::size_t MODULE_COUNT = 5;

inline constexpr std::array<ModuleInfo, MODULE_COUNT> MODULE_TABLE{{
    {"cpu", "CPU", false, keys::SHOW_CPU, keys::CPU_COLOR},
    {"ram", "RAM", false, keys::SHOW_RAM, keys::RAM_COLOR},
    {"disk", "SSD", false, keys::SHOW_DISK, keys::DISK_COLOR},
    {"net", "NET", true, keys::SHOW_NET, keys::NET_COLOR},
    {"bat", "BAT", false, keys::SHOW_BAT, keys::BAT_COLOR},
}};

// A module's place in the table.
enum class Module : std::size_t { CPU, RAM, DISK, NET, BAT };
