#pragma once

#include <array>

// The five modules, always in this order.
struct ModuleInfo {
    const char* key;
    const char* title;
    bool wide; // the net block is wider than the others
    const char* visibility_key;
    const char* color_key;
};

inline constexpr std::array<ModuleInfo, 5> MODULE_TABLE{{
    {"cpu", "CPU", false, "show_cpu", "cpu_color"},
    {"ram", "RAM", false, "show_ram", "ram_color"},
    {"disk", "SSD", false, "show_disk", "disk_color"},
    {"net", "NET", true, "show_net", "net_color"},
    {"bat", "BAT", false, "show_bat", "bat_color"},
}};
