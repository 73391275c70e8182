#pragma once

#include "platform/figure_reader.h"

#include <memory>
#include <optional>

struct BatteryReading {
    double percent = 0.0;
    // Whether the platform reports the charge as a whole number (80) or a
    // real (57.5); the panel writes the two differently.
    bool percent_is_whole = true;
    bool power_plugged = false;
};

enum class BatteryState { CHARGING, DISCHARGING, FULL, NOT_CHARGING, UNKNOWN };

// All batteries of the machine added together. `remaining`, `full` and
// `rate` share one unit of charge, whatever the system gives (watt-hours
// and watts, or ampere-hours and amperes), so that `remaining / rate` is
// hours; `rate` is the flow's size, never negative, and 0 when the system
// gives none.
struct BatteryDetails {
    BatteryState state = BatteryState::UNKNOWN;
    double remaining = 0.0;
    double full = 0.0;
    double rate = 0.0;
};

// The machine's battery. Every reading returns at once; each is absent when
// the machine has no battery.
class BatteryReader : public FigureReader {
public:
    virtual std::optional<BatteryReading> read() = 0;
    virtual std::optional<BatteryDetails> read_details() = 0;
};

std::unique_ptr<BatteryReader> make_battery_reader();
