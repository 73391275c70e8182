#pragma once

#include "stats/alert_state.h"

#include <chrono>
#include <optional>
#include <vector>

struct ModuleDescriptor;

// How often a figure's alerts are told on the desktop: a figure that keeps
// crossing its level is told once in QUIET_TIME, and the alerts between
// show on the pill and in its card only.
class NoticePacing {
public:
    static constexpr std::chrono::minutes QUIET_TIME{5};

    NoticePacing();

    // Whether an alert of `module` that starts at `now` is told; if so, the
    // quiet time starts anew.
    bool may_tell(const ModuleDescriptor& module, AlertState::Clock::time_point now);

private:
    // When each module was last told, in the module table's order.
    std::vector<std::optional<AlertState::Clock::time_point>> last_told;
};
