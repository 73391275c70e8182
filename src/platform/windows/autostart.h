#pragma once

// The Startup folder's shortcut "Korvel.lnk", as the installer makes it:
// this korvel.exe, no arguments, started in the panel's working directory.
// Task Manager switches such a shortcut off in the registry, under
// Explorer's StartupApproved\StartupFolder key, without touching the file.

#include "platform/autostart.h"

#include <string>

class StartupShortcut final : public Autostart {
public:
    // `startup_dir` and `approval_key` (under HKEY_CURRENT_USER) name where
    // Windows keeps them; all in UTF-8.
    StartupShortcut(std::string startup_dir, std::string approval_key, std::string program,
                    std::string working_dir);

    AutostartState state() override;
    std::optional<UserMessage> turn_on() override;
    std::optional<UserMessage> turn_off() override;
    const std::string& working_dir() const override { return working_dir_; }

    // The registry key Task Manager uses for the Startup folder.
    static const char* const APPROVAL_KEY;

private:
    std::string shortcut_path_;
    std::string approval_key_;
    std::string program_;
    std::string working_dir_;
};
