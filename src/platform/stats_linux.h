#pragma once

#include "platform/procfs_parsers.h"
#include "platform/system_stats.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads small kernel files whole into one buffer that it keeps, so that a
// reading allocates nothing once the buffer has grown to fit.
class KernelFileReader {
public:
    // At most `limit` bytes of the file `name` under the directory `dir_fd`
    // (or of the path `name` for AT_FDCWD); absent when it cannot be read.
    // The text stays valid until the next read.
    std::optional<std::string_view> read(int dir_fd, const char* name, std::size_t limit);

private:
    std::optional<std::string_view> read_all(int fd, std::size_t limit);

    std::vector<char> buffer_;
};

// The figures of a Linux system, read from /proc, /sys and statvfs under a
// root directory, so that a copied tree of those files stands in for a
// machine.
class LinuxSystemStats final : public SystemStats {
public:
    explicit LinuxSystemStats(std::string root = "/");

    double cpu_percent() override;
    double memory_percent() override;
    // "C:" with any trailing slashes or backslashes names the root
    // directory's volume; any other path is taken as it is.
    std::optional<double> disk_percent(const std::string& path) override;
    NetCounters net_counters() override;
    std::optional<BatteryReading> battery() override;

private:
    std::optional<std::string_view> read_file(const std::string& path, std::size_t limit);
    std::optional<procfs::CpuTimes> read_cpu_times();
    std::vector<procfs::PowerSupply> read_power_supplies();

    std::string root_;
    std::string stat_path_;
    std::string meminfo_path_;
    std::string net_dev_path_;
    std::string power_supply_path_;
    KernelFileReader reader_;
    // The sample the next CPU reading measures from.
    std::optional<procfs::CpuTimes> last_cpu_times_;
};
