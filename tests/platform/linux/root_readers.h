#pragma once

// Every figure's Linux reader over one root directory (a copied tree of
// /proc and /sys, or "/"), under the names the tests ask them by: the
// tick's readings and the cards'.

#include "platform/linux/battery.h"
#include "platform/linux/cpu_load.h"
#include "platform/linux/cpu_temperature.h"
#include "platform/linux/file_reading.h"
#include "platform/linux/gpu_load.h"
#include "platform/linux/memory_use.h"
#include "platform/linux/network_traffic.h"
#include "platform/linux/system_disk.h"

#include <string>
#include <utility>

class LinuxRootStats {
public:
    explicit LinuxRootStats(const std::string& root = "/")
        : cpu(root)
        , memory(root)
        , disk(root)
        , network(root)
        , power(root)
        , temperature(path_under(root, "sys"))
        , gpu(path_under(root, "sys"))
    {
    }

    double cpu_percent() { return cpu.read_percent(); }
    double memory_percent() { return memory.read_percent(); }
    std::optional<double> system_disk_percent() { return disk.read_percent(); }
    bool net_counters(NetCounters& counters) { return network.read_counters(counters); }
    std::optional<BatteryReading> battery() { return power.read(); }
    const SourcedFigure& cpu_temperature() { return temperature.read(); }
    const SourcedFigure& gpu_load() { return gpu.read(); }

private:
    LinuxCpuLoad cpu;
    LinuxMemory memory;
    LinuxSystemDisk disk;
    LinuxNetwork network;
    LinuxBattery power;
    LinuxCpuTemperature temperature;
    LinuxGpuLoad gpu;
};

class LinuxRootDetails {
public:
    explicit LinuxRootDetails(const std::string& root = "/", std::string nvml = NvmlLibrary::SONAME)
        : cpu(root)
        , memory_use(root)
        , disk(root)
        , power(root)
        , temperature(path_under(root, "sys"))
        , gpu(path_under(root, "sys"), std::move(nvml))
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
    LinuxCpuLoad cpu;
    LinuxMemory memory_use;
    LinuxSystemDisk disk;
    LinuxBattery power;
    LinuxCpuTemperature temperature;
    LinuxGpuLoad gpu;
};
