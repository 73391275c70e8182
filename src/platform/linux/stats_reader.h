#pragma once

#include "platform/cpu_share.h"
#include "platform/linux/cpu_temperature.h"
#include "platform/linux/dir_listing.h"
#include "platform/linux/file_reading.h"
#include "platform/linux/gpu_load.h"
#include "platform/linux/interface_devices.h"
#include "platform/linux/procfs_parsers.h"
#include "platform/system_stats.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The figures of a Linux system, read from /proc, /sys and statvfs under a
// root directory, so that a copied tree of those files stands in for a
// machine.
class LinuxSystemStats final : public SystemStats {
public:
    explicit LinuxSystemStats(std::string root = "/");

    double cpu_percent() override;
    double memory_percent() override;
    // The volume of the root directory.
    std::optional<double> system_disk_percent() override;
    bool net_counters(NetCounters& counters) override;
    std::optional<BatteryReading> battery() override;
    const SourcedFigure& cpu_temperature() override;
    const SourcedFigure& gpu_load() override;

private:
    std::optional<procfs::CpuTimes> read_cpu_times();
    // The listing of /sys/class/power_supply from its start; `fresh` holds
    // it when it is not one to keep open.
    DIR* power_supply_dir(DirHandle& fresh);
    std::vector<procfs::PowerSupply> read_power_supplies();

    std::string root_;
    ReadBuffer buffer_;
    TickFile stat_file_;
    TickFile meminfo_file_;
    TickFile net_dev_file_;
    InterfaceDevices interface_devices_;
    std::string power_supply_path_;
    DirHandle kept_power_supply_dir_;
    CpuBusyShare<procfs::CpuTimes> cpu_share_;
    LinuxCpuTemperature temperature_;
    LinuxGpuLoad gpu_;
};
