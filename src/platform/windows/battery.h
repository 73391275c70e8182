#pragma once

#include "platform/battery.h"
#include "platform/windows/ntdll.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <powrprof.h>

#include <memory>
#include <optional>

namespace win_stats {

// No battery when the system has none, cannot tell, or gives no charge.
std::optional<BatteryReading> battery_from_power_status(const SYSTEM_POWER_STATUS& status);

} // namespace win_stats

// The system call behind the battery's card, so that tests can answer it.
class BatteryCalls {
public:
    virtual ~BatteryCalls() = default;
    // CallNtPowerInformation(SystemBatteryState).
    virtual nt::Status battery_state(SYSTEM_BATTERY_STATE& state) = 0;
};

// The system's own: powrprof.dll is loaded from the system directory on
// first use.
std::unique_ptr<BatteryCalls> make_system_battery_calls();

class WindowsBattery final : public BatteryReader {
public:
    explicit WindowsBattery(std::unique_ptr<BatteryCalls> calls);

    std::optional<BatteryReading> read() override;
    // In watt-hours and watts.
    std::optional<BatteryDetails> read_details() override;

private:
    std::unique_ptr<BatteryCalls> calls_;
};
