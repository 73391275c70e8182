#pragma once

#include <string>

// A key of the settings file. Every key is spelled once, below; code names
// a setting through these constants, so a misspelt key does not compile.
class SettingKey {
public:
    constexpr explicit SettingKey(const char* name)
        : name_(name)
    {
    }
    constexpr const char* name() const { return name_; }
    // The store looks settings up by their text.
    operator std::string() const { return name_; }

private:
    const char* name_;
};

namespace keys {

inline constexpr SettingKey SHOW_CPU{"show_cpu"};
inline constexpr SettingKey SHOW_RAM{"show_ram"};
inline constexpr SettingKey SHOW_DISK{"show_disk"};
inline constexpr SettingKey SHOW_NET{"show_net"};
inline constexpr SettingKey SHOW_BAT{"show_bat"};
inline constexpr SettingKey BG_COLOR{"bg_color"};
inline constexpr SettingKey BG_OPACITY{"bg_opacity"};
inline constexpr SettingKey TEXT_COLOR{"text_color"};
inline constexpr SettingKey BORDER_RADIUS{"border_radius"};
inline constexpr SettingKey FAKE_GLASS{"fake_glass"};
inline constexpr SettingKey WINDOW_LEVEL{"window_level"};
inline constexpr SettingKey LOCK_POSITION{"lock_position"};
inline constexpr SettingKey POS_X{"pos_x"};
inline constexpr SettingKey POS_Y{"pos_y"};
inline constexpr SettingKey UI_SCALE{"ui_scale"};
inline constexpr SettingKey CPU_COLOR{"cpu_color"};
inline constexpr SettingKey RAM_COLOR{"ram_color"};
inline constexpr SettingKey DISK_COLOR{"disk_color"};
inline constexpr SettingKey NET_COLOR{"net_color"};
inline constexpr SettingKey BAT_COLOR{"bat_color"};

} // namespace keys
