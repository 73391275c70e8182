#pragma once

// What stands behind the figures on Windows, with its decisions split from
// the system calls so that they can be checked against made-up answers.

// First: it brings winsock2.h before windows.h.
#include "platform/windows/stats_reader.h"

#include "platform/system_details.h"
#include "platform/windows/disk_space.h"
#include "platform/windows/gpu_load.h"
#include "platform/windows/ntdll.h"
#include "platform/windows/cpu_temperature.h"

#include <psapi.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The system calls that the details make, each named after its function.
class DetailsCalls {
public:
    virtual ~DetailsCalls() = default;
    // NtQuerySystemInformation(SystemProcessorPerformanceInformation) into
    // `size` bytes at `entries`; `returned` is the bytes written or, when
    // the room is short, needed.
    virtual nt::Status query_processor_performance(nt::ProcessorPerformance* entries, ULONG size,
                                                   ULONG& returned) = 0;
    // GetActiveProcessorCount(ALL_PROCESSOR_GROUPS): 0 when it fails.
    virtual DWORD active_processor_count() = 0;
    virtual bool global_memory_status(MEMORYSTATUSEX& status) = 0;
    virtual bool performance_info(PERFORMANCE_INFORMATION& info) = 0;
    // The disk figure's reading of the volume that holds `root` (UTF-8).
    virtual std::optional<DiskSpace> disk_space(const std::string& root) = 0;
    // GetVolumeInformationW's volume label, in UTF-8.
    virtual std::optional<std::string> volume_label(const std::string& root) = 0;
    // CallNtPowerInformation(SystemBatteryState).
    virtual nt::Status battery_state(SYSTEM_BATTERY_STATE& state) = 0;
};

// The system's own calls: ntdll.dll and powrprof.dll are loaded from the
// system directory on first use.
std::unique_ptr<DetailsCalls> make_system_details_calls();

class WindowsSystemDetails final : public SystemDetails {
public:
    // The thermal zones and the GPUs are read by readers of their own, apart
    // from the panel's: each keeps its own previous sample.
    WindowsSystemDetails(std::unique_ptr<DetailsCalls> calls, std::unique_ptr<PdhCalls> pdh_calls,
                         std::unique_ptr<GpuCalls> gpu_calls);

    // Times in 100 ns.
    bool core_times(std::vector<CoreTimes>& cores) override;
    std::optional<LoadAverages> load_averages() override;
    // The commit charge and its limit back RAM.
    std::optional<MemoryDetails> memory() override;
    // The disk figure's volume, named by its label.
    std::optional<VolumeDetails> system_volume() override;
    // In watt-hours and watts.
    std::optional<BatteryDetails> battery() override;
    void temperature_candidates(Candidates& candidates) override;
    void gpu_candidates(Candidates& candidates) override;

private:
    std::size_t query_processors();

    std::unique_ptr<DetailsCalls> calls_;
    // The processors' entries, kept from call to call.
    std::vector<nt::ProcessorPerformance> processors_;
    WindowsCpuTemperature thermal_zones_;
    WindowsGpuLoad gpu_engines_;
};
