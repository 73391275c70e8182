#pragma once

// Every figure's Windows reader, under the names the tests ask them by:
// the tick's readings, and the cards' over the system's calls or a test's.

// First: it brings winsock2.h before windows.h.
#include "platform/windows/network_traffic.h"

#include "platform/windows/battery.h"
#include "platform/windows/cpu_load.h"
#include "platform/windows/cpu_temperature.h"
#include "platform/windows/gpu_load.h"
#include "platform/windows/memory_use.h"
#include "platform/windows/system_disk.h"

#include <memory>
#include <vector>

class WindowsMachineStats {
public:
    double cpu_percent() { return cpu.read_percent(); }
    double memory_percent() { return memory.read_percent(); }
    std::optional<double> system_disk_percent() { return disk.read_percent(); }
    bool net_counters(NetCounters& counters) { return network.read_counters(counters); }
    std::optional<BatteryReading> battery() { return power.read(); }
    const SourcedFigure& cpu_temperature() { return temperature.read(); }
    const SourcedFigure& gpu_load() { return gpu.read(); }

private:
    WindowsCpuLoad cpu{make_system_processor_calls()};
    WindowsMemory memory{make_system_memory_calls()};
    WindowsSystemDisk disk{make_system_volume_calls()};
    WindowsNetwork network;
    WindowsBattery power{make_system_battery_calls()};
    WindowsCpuTemperature temperature{make_system_pdh_calls()};
    WindowsGpuLoad gpu{make_system_gpu_calls()};
};

class WindowsMachineDetails {
public:
    // The system's own calls.
    WindowsMachineDetails()
        : WindowsMachineDetails(make_system_processor_calls(), make_system_memory_calls(),
                                make_system_volume_calls(), make_system_battery_calls())
    {
    }
    WindowsMachineDetails(std::unique_ptr<ProcessorCalls> processor_calls,
                          std::unique_ptr<MemoryCalls> memory_calls,
                          std::unique_ptr<VolumeCalls> volume_calls,
                          std::unique_ptr<BatteryCalls> battery_calls)
        : cpu(std::move(processor_calls))
        , memory_use(std::move(memory_calls))
        , disk(std::move(volume_calls))
        , power(std::move(battery_calls))
    {
    }

    bool core_times(std::vector<CoreTimes>& cores) { return cpu.read_cores(cores); }
    std::optional<LoadAverages> load_averages() { return cpu.read_load_averages(); }
    std::optional<MemoryDetails> memory() { return memory_use.read_details(); }
    std::optional<VolumeDetails> system_volume() { return disk.read_details(); }
    std::optional<BatteryDetails> battery() { return power.read_details(); }
    void temperature_candidates(Candidates& sensors) { temperature.read_candidates(sensors); }
    void gpu_candidates(Candidates& gpus) { gpu.read_candidates(gpus); }

private:
    WindowsCpuLoad cpu;
    WindowsMemory memory_use;
    WindowsSystemDisk disk;
    WindowsBattery power;
    WindowsCpuTemperature temperature{make_system_pdh_calls()};
    WindowsGpuLoad gpu{make_system_gpu_calls()};
};
