#pragma once

#include "platform/cpu_load.h"
#include "platform/cpu_share.h"
#include "platform/linux/file_reading.h"
#include "platform/linux/procfs_parsers.h"

#include <optional>
#include <string>
#include <vector>

// The processors' load from /proc/stat and /proc/loadavg under a root
// directory, so that a copied tree of those files stands in for a machine.
class LinuxCpuLoad final : public CpuLoadReader {
public:
    explicit LinuxCpuLoad(std::string root = "/");

    double read_percent() override;
    bool read_cores(std::vector<CoreTimes>& cores) override;
    std::optional<LoadAverages> read_load_averages() override;

private:
    std::optional<procfs::CpuTimes> read_cpu_times();

    std::string root_;
    ReadBuffer buffer_;
    TickFile stat_file_;
    CpuBusyShare<procfs::CpuTimes> cpu_share_;
};
