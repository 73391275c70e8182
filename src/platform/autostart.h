#pragma once

#include "platform/user_text.h"

#include <memory>
#include <optional>
#include <string>

// Whether the panel starts when the user signs in. The system keeps that,
// not the settings file: an XDG autostart entry on Linux desktops, a
// shortcut in the Startup folder on Windows.
enum class AutostartState {
    OFF,
    ON,
    // The system's entry of the panel's name starts some other program, or
    // another copy of the panel: left alone, and shown as off.
    SOMEONE_ELSES,
};

class Autostart {
public:
    virtual ~Autostart() = default;

    // Read from the system each time.
    virtual AutostartState state() = 0;
    // Makes the system start this panel in its working directory; absent on
    // success, else what went wrong, in a few words (marked in the
    // context "Autostart"). An entry that is someone else's is never
    // overwritten.
    virtual std::optional<UserMessage> turn_on() = 0;
    // Removes this panel's entry, and nothing else.
    virtual std::optional<UserMessage> turn_off() = 0;
    // The directory the started panel runs in.
    virtual const std::string& working_dir() const = 0;
};

// The autostart of `program` (this executable's path) started in
// `working_dir`, where the system of this build keeps it.
std::unique_ptr<Autostart> make_autostart(const std::string& program,
                                          const std::string& working_dir);
