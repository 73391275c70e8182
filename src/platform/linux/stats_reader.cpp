/*
 * Produces each system figure on demand, mostly by reading a file under one root and passing its
 * text to the procfs parsers, which do the arithmetic. The readings made here share one buffer, so
 * each text is parsed or copied before the next is read. The CPU share starts from a reading taken
 * in the constructor and takes in a new one at each call. Batteries need a walk over a directory
 * whose handle may be kept open between calls, while temperature and GPU load are left to objects
 * of their own.
 */
#include "platform/linux/stats_reader.h"

#include "platform/linux/power_supply_files.h"

#include <memory>
#include <utility>

#include <sys/statvfs.h>

namespace {

// Only the first line of /proc/stat is needed; the rest (one line per CPU,
// interrupt counts) can run to many kilobytes on a large machine.
constexpr std::size_t STAT_LIMIT = 4096;
// The file has a line for each interface, so its size grows with their number.
constexpr std::size_t NET_DEV_LIMIT = std::size_t{4} * 1024 * 1024;

// Reads only what the charge is worked out from: the capacity alone unless
// several batteries must be pooled by their contents.
void read_battery(PowerSupplyFiles& files, bool pooled, bool needs_status,
                  procfs::PowerSupply& battery)
{
    battery.capacity = files.integer("capacity");
    if (pooled || !battery.capacity) {
        battery.energy_now = files.integer("energy_now");
        battery.energy_full = files.integer("energy_full");
        // A level needs both halves of a pair. If energy_now is there but energy_full is not, the
        // charge pair is read as well.
        if (!battery.energy_now || !battery.energy_full) {
            battery.charge_now = files.integer("charge_now");
            battery.charge_full = files.integer("charge_full");
        }
    }
    if (needs_status)
        battery.status = files.text("status");
}

} // namespace

// Members are initialised in the order the class declares them: root_ must precede the paths built
// from it, and buffer_ and stat_file_ must precede cpu_share_, whose first value is read through
// them.
LinuxSystemStats::LinuxSystemStats(std::string root)
    : root_(std::move(root))
    , stat_file_(path_under(root_, "proc/stat"))
    , meminfo_file_(path_under(root_, "proc/meminfo"))
    , net_dev_file_(path_under(root_, "proc/net/dev"))
    , interface_devices_(path_under(root_, "sys/class/net"))
    , power_supply_path_(path_under(root_, "sys/class/power_supply"))
    , cpu_share_(read_cpu_times())
    , temperature_(path_under(root_, "sys"))
    , gpu_(path_under(root_, "sys"))
{
}

std::optional<procfs::CpuTimes> LinuxSystemStats::read_cpu_times()
{
    const auto text = stat_file_.read(buffer_, STAT_LIMIT);
    return text ? procfs::parse_cpu_times(*text) : std::nullopt;
}

double LinuxSystemStats::cpu_percent()
{
    return cpu_share_.next(read_cpu_times());
}

double LinuxSystemStats::memory_percent()
{
    // An unreadable file shows as 0.0, since this figure has no way to be absent.
    const auto text = meminfo_file_.read(buffer_, procfs::MEMINFO_LIMIT);
    return text ? procfs::memory_used_percent(procfs::parse_meminfo(*text)) : 0.0;
}

std::optional<double> LinuxSystemStats::system_disk_percent()
{
    struct statvfs volume { };
    if (::statvfs(root_.c_str(), &volume) != 0)
        return std::nullopt;
    return procfs::disk_used_percent(volume.f_blocks, volume.f_bfree, volume.f_bavail);
}

bool LinuxSystemStats::net_counters(NetCounters& counters)
{
    const auto text = net_dev_file_.read(buffer_, NET_DEV_LIMIT);
    if (!text || !procfs::parse_net_dev(*text, counters))
        return false;
    // The interfaces are asked about before the list is filtered, while it is still as parsed.
    procfs::keep_device_interfaces(counters, interface_devices_.of(counters));
    return true;
}

// The pointer returned is borrowed from the kept handle or from `fresh`, so `fresh` must outlive
// its use. It is null when the directory cannot be opened.
DIR* LinuxSystemStats::power_supply_dir(DirHandle& fresh)
{
    // The listing is read again from its start every time: a battery can
    // be plugged into a bay.
    if (kept_power_supply_dir_) {
        ::rewinddir(kept_power_supply_dir_.get());
        return kept_power_supply_dir_.get();
    }
    fresh.reset(::opendir(power_supply_path_.c_str()));
    if (fresh && on_kernel_file_system(::dirfd(fresh.get()))) {
        // The move empties `fresh`, leaving a single owner to close the directory.
        kept_power_supply_dir_ = std::move(fresh);
        return kept_power_supply_dir_.get();
    }
    return fresh.get();
}

std::vector<procfs::PowerSupply> LinuxSystemStats::read_power_supplies()
{
    DirHandle fresh;
    DIR* const dir = power_supply_dir(fresh);
    if (!dir)
        return {};
    const int dir_fd = ::dirfd(dir);
    if (dir_fd < 0)
        return {};
    PowerSupplyFiles files(buffer_, dir_fd);
    const std::vector<std::string> names = sorted_entry_names(dir);
    std::vector<procfs::PowerSupply> supplies(names.size());
    std::size_t battery_count = 0;
    bool has_power_source = false;
    // The first pass sorts the entries into kinds, because what to read of a battery depends on
    // all of them: how many batteries there are and whether any power source exists.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The field reads that follow name no entry, so the selection has to come before them.
        files.select(names[i]);
        supplies[i].type = files.text("type");
        if (supplies[i].type == "Battery")
            supplies[i].scope = files.text("scope");
        battery_count += procfs::is_system_battery(supplies[i]) ? 1 : 0;
        has_power_source = has_power_source || procfs::is_power_source(supplies[i]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        files.select(names[i]);
        // With one battery and one adapter, the adapter's `online` is read, the battery is not
        // pooled, and its status is left unread.
        if (procfs::is_power_source(supplies[i]))
            supplies[i].online = files.integer("online");
        else if (procfs::is_system_battery(supplies[i]))
            read_battery(files, battery_count > 1, !has_power_source, supplies[i]);
    }
    return supplies;
}

std::optional<BatteryReading> LinuxSystemStats::battery()
{
    return procfs::combine_power_supplies(read_power_supplies());
}

const SourcedFigure& LinuxSystemStats::cpu_temperature()
{
    return temperature_.read();
}

const SourcedFigure& LinuxSystemStats::gpu_load()
{
    return gpu_.read();
}

std::unique_ptr<SystemStats> make_system_stats()
{
    return std::make_unique<LinuxSystemStats>("/");
}

const char* system_volume_name()
{
    // The same root that make_system_stats() passes on, so the name fits the volume measured.
    return "/";
}
