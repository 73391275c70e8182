#pragma once

#include "platform/linux_gpu.h"
#include "platform/linux_temperature.h"
#include "platform/procfs_parsers.h"
#include "platform/system_stats.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>

// One buffer that small kernel files are read into whole, kept so that a
// reading allocates nothing once it has grown to fit.
class ReadBuffer {
public:
    // At most `limit` bytes of the open file from its start; absent when it
    // cannot be read. The text stays valid until the next read.
    std::optional<std::string_view> read_all(int fd, std::size_t limit);
    // The same for the file `name` under the directory `dir_fd`.
    std::optional<std::string_view> read_at(int dir_fd, const char* name, std::size_t limit);

private:
    std::vector<char> bytes_;
};

// A file read at every tick. One of /proc or /sys stays open between
// readings: the kernel writes it afresh for every read from its start and
// never replaces it, and the path lookup costs more than the read. Any
// other file (a copied tree) is opened for each reading, so that a
// replaced file is seen.
class TickFile {
public:
    explicit TickFile(std::string path)
        : path_(std::move(path))
    {
    }
    ~TickFile();
    TickFile(const TickFile&) = delete;
    TickFile& operator=(const TickFile&) = delete;

    std::optional<std::string_view> read(ReadBuffer& buffer, std::size_t limit);

private:
    std::string path_;
    int kept_fd_ = -1;
};

// Which network interfaces have a device behind them: a `device` entry in
// their directory under /sys/class/net. Looked up again only when the list
// of interface names changes; an interface keeps its answer while it stays.
class InterfaceDevices {
public:
    explicit InterfaceDevices(std::string class_net_path)
        : class_net_path_(std::move(class_net_path))
    {
    }

    // One answer for each interface of `counters`, in its order.
    const std::vector<bool>& of(const NetCounters& counters);

private:
    bool same_names(const NetCounters& counters) const;
    bool look_up(const std::string& name) const;

    std::string class_net_path_;
    std::vector<std::string> names_;
    std::vector<bool> has_device_;
};

struct DirCloser {
    void operator()(DIR* dir) const;
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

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
    // Share in use of the volume that holds `path`.
    std::optional<double> disk_percent(const std::string& path);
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
    CpuTemperatureReader temperature_;
    GpuLoadReader gpu_;
};
