#pragma once

// The Windows statistics facility, with its decisions split from the system
// calls so that they can be checked against made-up readings.

#include "platform/cpu_share.h"
#include "platform/system_stats.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <winsock2.h>
#include <windows.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>

// After winsock2.h, which must come before windows.h.
#include "platform/windows/gpu_load.h"
#include "platform/windows/cpu_temperature.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace win_stats {

// Cumulative processor times from GetSystemTimes, in 100 ns units, summed
// over all processors. The kernel time includes the idle time.
struct SystemTimes {
    std::uint64_t idle = 0;
    std::uint64_t kernel = 0;
    std::uint64_t user = 0;
};

// The time between two readings and its idle part; a counter that went
// backwards counts as no time.
CpuTimeStep step_between(const SystemTimes& before, const SystemTimes& after);

// The part of a capacity in use; 0 when more than all of it is available.
std::uint64_t used_bytes(std::uint64_t total, std::uint64_t available);

// Share of a capacity in use, 0 to 100; 0 for an empty capacity.
double used_percent(std::uint64_t total, std::uint64_t available);

// No battery when the system has none, cannot tell, or gives no charge.
std::optional<BatteryReading> battery_from_power_status(const SYSTEM_POWER_STATUS& status);

// The counted interfaces of an interface table, into `counters` (its room
// reused): the hardware interfaces, or every one but loopback when none
// is. The filter layers that Windows lists beside each adapter with that
// adapter's own counts are never counted. Each is named by its alias
// ("Ethernet", "Wi-Fi"), or by its LUID where the alias is no text.
void counted_interfaces(const MIB_IF_ROW2* rows, std::size_t count, NetCounters& counters);

} // namespace win_stats

class WindowsSystemStats final : public SystemStats {
public:
    WindowsSystemStats();

    double cpu_percent() override;
    double memory_percent() override;
    // The system drive, C:.
    std::optional<double> system_disk_percent() override;
    bool net_counters(NetCounters& counters) override;
    std::optional<BatteryReading> battery() override;
    const SourcedFigure& cpu_temperature() override;
    const SourcedFigure& gpu_load() override;

private:
    WindowsCpuTemperature thermal_zones_{make_system_pdh_calls()};
    WindowsGpuLoad gpu_engines_{make_system_gpu_calls()};
    CpuBusyShare<win_stats::SystemTimes> cpu_share;
};
