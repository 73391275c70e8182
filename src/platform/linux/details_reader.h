#pragma once

#include "platform/linux/cpu_temperature.h"
#include "platform/linux/gpu_load.h"
#include "platform/linux/nvml_library.h"
#include "platform/linux/procfs_parsers.h"
#include "platform/linux/file_reading.h"
#include "platform/system_details.h"

#include <string>
#include <vector>

// What stands behind the figures of a Linux system, read from /proc, /sys
// and statvfs under a root directory, so that a copied tree of those files
// stands in for a machine. Each reading looks at the files afresh.
class LinuxSystemDetails final : public SystemDetails {
public:
    // `nvml` is the NVIDIA Management Library to load.
    explicit LinuxSystemDetails(std::string root = "/", std::string nvml = NvmlLibrary::SONAME);

    bool core_times(std::vector<CoreTimes>& cores) override;
    std::optional<LoadAverages> load_averages() override;
    std::optional<MemoryDetails> memory() override;
    // The volume of the root directory, named by the mount at "/".
    std::optional<VolumeDetails> system_volume() override;
    std::optional<BatteryDetails> battery() override;
    // Every sensor the CPU temperature is chosen from, in the order tried.
    void temperature_candidates(Candidates& candidates) override;
    void gpu_candidates(Candidates& candidates) override;

private:
    std::optional<std::string_view> read(const char* relative, std::size_t limit);
    std::vector<procfs::PowerSupply> read_batteries();

    std::string root_dir_;
    ReadBuffer buffer_;
    LinuxCpuTemperature temperature_;
    LinuxGpuLoad gpu_;
};
