#include "platform/linux/details_reader.h"

#include "platform/linux/details_parsers.h"
#include "platform/linux/cpu_temperature.h"
#include "platform/linux/dir_listing.h"
#include "platform/linux/power_supply_files.h"
#include "platform/linux/sensor_parsers.h"

#include <memory>
#include <utility>

#include <sys/statvfs.h>

namespace {

// Room for the lines of a few thousand processors, and more mounts than
// any machine has.
constexpr std::size_t STAT_LIMIT = std::size_t{1024} * 1024;
constexpr std::size_t LOADAVG_LIMIT = 256;
constexpr std::size_t MOUNTINFO_LIMIT = std::size_t{4} * 1024 * 1024;

void read_battery_fields(PowerSupplyFiles& files, procfs::PowerSupply& battery)
{
    battery.status = files.text("status");
    battery.energy_now = files.integer("energy_now");
    battery.energy_full = files.integer("energy_full");
    battery.power_now = files.integer("power_now");
    battery.charge_now = files.integer("charge_now");
    battery.charge_full = files.integer("charge_full");
    battery.current_now = files.integer("current_now");
    battery.voltage_now = files.integer("voltage_now");
}

} // namespace

LinuxSystemDetails::LinuxSystemDetails(std::string root, std::string nvml)
    : root_dir_(std::move(root))
    , temperature_(path_under(root_dir_, "sys"))
    , gpu_(path_under(root_dir_, "sys"), std::move(nvml))
{
}

std::optional<std::string_view> LinuxSystemDetails::read(const char* relative, std::size_t limit)
{
    return buffer_.read_path(path_under(root_dir_, relative), limit);
}

bool LinuxSystemDetails::core_times(std::vector<CoreTimes>& cores)
{
    const auto text = read("proc/stat", STAT_LIMIT);
    if (!text) {
        cores.clear();
        return false;
    }
    return details::parse_core_times(*text, cores);
}

std::optional<LoadAverages> LinuxSystemDetails::load_averages()
{
    const auto text = read("proc/loadavg", LOADAVG_LIMIT);
    return text ? details::parse_loadavg(*text) : std::nullopt;
}

std::optional<MemoryDetails> LinuxSystemDetails::memory()
{
    const auto text = read("proc/meminfo", procfs::MEMINFO_LIMIT);
    return text ? details::memory_details(*text) : std::nullopt;
}

std::optional<VolumeDetails> LinuxSystemDetails::system_volume()
{
    struct statvfs counts { };
    if (::statvfs(root_dir_.c_str(), &counts) != 0)
        return std::nullopt;
    auto volume =
        details::volume_sizes(counts.f_blocks, counts.f_bfree, counts.f_bavail, counts.f_frsize);
    if (!volume)
        return std::nullopt;
    // Without the mount table the sizes still stand, unnamed.
    const auto mountinfo = read("proc/self/mountinfo", MOUNTINFO_LIMIT);
    if (mountinfo)
        volume->name = details::root_mount_source(*mountinfo).value_or(std::string());
    volume->mount = "/";
    return volume;
}

std::vector<procfs::PowerSupply> LinuxSystemDetails::read_batteries()
{
    const DirHandle supply_dir(::opendir(path_under(root_dir_, "sys/class/power_supply").c_str()));
    const int dir_fd = supply_dir ? ::dirfd(supply_dir.get()) : -1;
    if (dir_fd < 0)
        return {};
    PowerSupplyFiles files(buffer_, dir_fd);
    std::vector<procfs::PowerSupply> batteries;
    for (const std::string& name : sorted_entry_names(supply_dir.get())) {
        files.select(name);
        procfs::PowerSupply supply;
        supply.type = files.text("type");
        if (supply.type != "Battery")
            continue;
        supply.scope = files.text("scope");
        if (!procfs::is_system_battery(supply))
            continue;
        read_battery_fields(files, supply);
        batteries.push_back(std::move(supply));
    }
    return batteries;
}

std::optional<BatteryDetails> LinuxSystemDetails::battery()
{
    return details::combine_battery_details(read_batteries());
}

void LinuxSystemDetails::temperature_candidates(Candidates& candidates)
{
    temperature_.read_candidates(candidates);
}

void LinuxSystemDetails::gpu_candidates(Candidates& candidates)
{
    gpu_.read_candidates(candidates);
}

std::unique_ptr<SystemDetails> make_system_details()
{
    return std::make_unique<LinuxSystemDetails>("/");
}
