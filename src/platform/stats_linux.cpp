#include "platform/stats_linux.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Only the first line of /proc/stat is needed; the rest (one line per CPU,
// interrupt counts) can run to many kilobytes on a large machine.
constexpr std::size_t STAT_LIMIT = 4096;
constexpr std::size_t MEMINFO_LIMIT = 64 * 1024;
constexpr std::size_t NET_DEV_LIMIT = 4 * 1024 * 1024;
constexpr std::size_t SYSFS_VALUE_LIMIT = 256;

std::string under_root(const std::string& root, const char* relative)
{
    if (root.empty() || root.back() != '/')
        return root + '/' + relative;
    return root + relative;
}

bool names_system_drive(std::string_view path)
{
    if (path.size() < 2 || (path[0] != 'C' && path[0] != 'c') || path[1] != ':')
        return false;
    return path.find_first_not_of("/\\", 2) == std::string_view::npos;
}

struct DirCloser {
    // Nothing is lost when closing a directory read fails.
    void operator()(DIR* dir) const { static_cast<void>(::closedir(dir)); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// The entries of the directory in name order, so that "the first battery"
// does not depend on the order the file system lists them in.
std::vector<std::string> entry_names(DIR* dir)
{
    std::vector<std::string> names;
    // readdir signals the end and an error alike; either way the entries
    // listed so far are all there is to go on.
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The one-value files of the entries of /sys/class/power_supply.
class SupplyFiles {
public:
    SupplyFiles(KernelFileReader& reader, int dir_fd) : reader_(reader), dir_fd_(dir_fd) {}

    std::string text(const std::string& entry, const char* field)
    {
        const auto value = read(entry, field);
        return value ? std::string(procfs::trim_value(*value)) : std::string();
    }

    std::optional<std::int64_t> integer(const std::string& entry, const char* field)
    {
        const auto value = read(entry, field);
        return value ? procfs::parse_sysfs_integer(*value) : std::nullopt;
    }

private:
    std::optional<std::string_view> read(const std::string& entry, const char* field)
    {
        const std::string path = entry + '/' + field;
        return reader_.read(dir_fd_, path.c_str(), SYSFS_VALUE_LIMIT);
    }

    KernelFileReader& reader_;
    int dir_fd_;
};

// Reads only what the charge is worked out from: the capacity alone unless
// several batteries must be pooled by their contents.
void read_battery(SupplyFiles& files, const std::string& entry, bool pooled, bool needs_status,
                  procfs::PowerSupply& battery)
{
    battery.capacity = files.integer(entry, "capacity");
    if (pooled || !battery.capacity) {
        battery.energy_now = files.integer(entry, "energy_now");
        battery.energy_full = files.integer(entry, "energy_full");
        if (!battery.energy_now || !battery.energy_full) {
            battery.charge_now = files.integer(entry, "charge_now");
            battery.charge_full = files.integer(entry, "charge_full");
        }
    }
    if (needs_status)
        battery.status = files.text(entry, "status");
}

} // namespace

std::optional<std::string_view> KernelFileReader::read(int dir_fd, const char* name,
                                                       std::size_t limit)
{
    const int fd = ::openat(dir_fd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto text = read_all(fd, limit);
    // A descriptor opened for reading loses nothing when closing it fails.
    static_cast<void>(::close(fd));
    return text;
}

std::optional<std::string_view> KernelFileReader::read_all(int fd, std::size_t limit)
{
    constexpr std::size_t FIRST_SIZE = 4096;
    std::size_t length = 0;
    while (length < limit) {
        if (length == buffer_.size())
            buffer_.resize(std::min(limit, std::max(FIRST_SIZE, buffer_.size() * 2)));
        const std::size_t room = std::min(limit, buffer_.size()) - length;
        const ssize_t count = ::read(fd, buffer_.data() + length, room);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        length += static_cast<std::size_t>(count);
    }
    return std::string_view(buffer_.data(), length);
}

LinuxSystemStats::LinuxSystemStats(std::string root)
    : root_(std::move(root)),
      stat_path_(under_root(root_, "proc/stat")),
      meminfo_path_(under_root(root_, "proc/meminfo")),
      net_dev_path_(under_root(root_, "proc/net/dev")),
      power_supply_path_(under_root(root_, "sys/class/power_supply")),
      last_cpu_times_(read_cpu_times())
{
}

std::optional<std::string_view> LinuxSystemStats::read_file(const std::string& path,
                                                            std::size_t limit)
{
    return reader_.read(AT_FDCWD, path.c_str(), limit);
}

std::optional<procfs::CpuTimes> LinuxSystemStats::read_cpu_times()
{
    const auto text = read_file(stat_path_, STAT_LIMIT);
    return text ? procfs::parse_cpu_times(*text) : std::nullopt;
}

double LinuxSystemStats::cpu_percent()
{
    const auto times = read_cpu_times();
    if (!times)
        return 0.0;
    // Without an earlier sample this one only becomes the next baseline.
    const double percent = last_cpu_times_ ? procfs::cpu_busy_percent(*last_cpu_times_, *times) : 0.0;
    last_cpu_times_ = times;
    return percent;
}

double LinuxSystemStats::memory_percent()
{
    const auto text = read_file(meminfo_path_, MEMINFO_LIMIT);
    return text ? procfs::memory_used_percent(procfs::parse_meminfo(*text)) : 0.0;
}

std::optional<double> LinuxSystemStats::disk_percent(const std::string& path)
{
    const std::string& volume_path = names_system_drive(path) ? root_ : path;
    struct statvfs volume {};
    if (::statvfs(volume_path.c_str(), &volume) != 0)
        return std::nullopt;
    return procfs::disk_used_percent(volume.f_blocks, volume.f_bfree, volume.f_bavail);
}

NetCounters LinuxSystemStats::net_counters()
{
    const auto text = read_file(net_dev_path_, NET_DEV_LIMIT);
    return text ? procfs::parse_net_dev(*text) : NetCounters{};
}

std::vector<procfs::PowerSupply> LinuxSystemStats::read_power_supplies()
{
    // Listed afresh every time: a battery can be plugged into a bay.
    const DirHandle dir(::opendir(power_supply_path_.c_str()));
    if (!dir)
        return {};
    const int dir_fd = ::dirfd(dir.get());
    if (dir_fd < 0)
        return {};
    SupplyFiles files(reader_, dir_fd);
    const std::vector<std::string> names = entry_names(dir.get());
    std::vector<procfs::PowerSupply> supplies(names.size());
    std::size_t battery_count = 0;
    bool has_power_source = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        supplies[i].type = files.text(names[i], "type");
        if (supplies[i].type == "Battery")
            supplies[i].scope = files.text(names[i], "scope");
        battery_count += procfs::is_system_battery(supplies[i]) ? 1 : 0;
        has_power_source = has_power_source || procfs::is_power_source(supplies[i]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (procfs::is_power_source(supplies[i]))
            supplies[i].online = files.integer(names[i], "online");
        else if (procfs::is_system_battery(supplies[i]))
            read_battery(files, names[i], battery_count > 1, !has_power_source, supplies[i]);
    }
    return supplies;
}

std::optional<BatteryReading> LinuxSystemStats::battery()
{
    return procfs::combine_power_supplies(read_power_supplies());
}

std::unique_ptr<SystemStats> make_system_stats() { return std::make_unique<LinuxSystemStats>("/"); }
