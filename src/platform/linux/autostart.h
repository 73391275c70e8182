#pragma once

// The XDG autostart entry, $XDG_CONFIG_HOME/autostart/korvel.desktop, as
// the desktop environments read it at sign-in.

#include "platform/autostart.h"

#include <string>
#include <string_view>

namespace xdg_autostart {

// The entry that starts `program` in `working_dir`.
std::string entry_text(const std::string& program, const std::string& working_dir);

// The program an entry's Exec line starts (its first argument, unquoted);
// empty when the entry has none.
std::string started_program(std::string_view entry);

// Whether the entry is switched off: Hidden=true, or GNOME's
// X-GNOME-Autostart-enabled=false.
bool switched_off(std::string_view entry);

// The directory of per-user configuration: $XDG_CONFIG_HOME where that is
// an absolute path, else $HOME/.config; empty without either.
std::string config_home(const char* xdg_config_home, const char* home);

} // namespace xdg_autostart

class XdgAutostart final : public Autostart {
public:
    XdgAutostart(std::string config_home, std::string program, std::string working_dir);

    AutostartState state() override;
    std::optional<UserMessage> turn_on() override;
    std::optional<UserMessage> turn_off() override;
    const std::string& working_dir() const override { return working_dir_; }

private:
    std::string directory_;
    std::string entry_path_;
    std::string program_;
    std::string working_dir_;
};
