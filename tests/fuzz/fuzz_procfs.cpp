// Any bytes as the text of /proc/stat, /proc/meminfo, /proc/net/dev,
// /proc/diskstats, /proc/loadavg, /proc/self/mountinfo, a process's stat,
// statm and cmdline and the one-value files of
// /sys/class/power_supply: the readers must neither crash nor give a share
// outside 0 to 100 or a part larger than its whole, and the choice of the
// interfaces with a device must keep exactly those, or all.

#include "platform/linux/details_parsers.h"
#include "platform/linux/diskstats.h"
#include "platform/linux/process_parsers.h"
#include "platform/linux/procfs_parsers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void require_percent(double value)
{
    require(std::isfinite(value) && value >= 0.0 && value <= 100.0);
}

std::string_view take_until(std::string_view& rest, std::string_view separator)
{
    const std::size_t end = rest.find(separator);
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + separator.size());
    return part;
}

// "field=value" lines, one power supply per paragraph, the way a copied
// /sys/class/power_supply entry reads when its files are listed in a row.
procfs::PowerSupply supply_of(std::string_view paragraph)
{
    procfs::PowerSupply supply;
    while (!paragraph.empty()) {
        std::string_view line = take_until(paragraph, "\n");
        const std::string_view field = take_until(line, "=");
        const std::string text(procfs::trim_value(line));
        const auto number = procfs::parse_sysfs_integer(line);
        if (field == "type")
            supply.type = text;
        else if (field == "scope")
            supply.scope = text;
        else if (field == "status")
            supply.status = text;
        else if (field == "online")
            supply.online = number;
        else if (field == "capacity")
            supply.capacity = number;
        else if (field == "energy_now")
            supply.energy_now = number;
        else if (field == "energy_full")
            supply.energy_full = number;
        else if (field == "charge_now")
            supply.charge_now = number;
        else if (field == "charge_full")
            supply.charge_full = number;
        else if (field == "power_now")
            supply.power_now = number;
        else if (field == "current_now")
            supply.current_now = number;
        else if (field == "voltage_now")
            supply.voltage_now = number;
    }
    return supply;
}

void check_power_supplies(std::string_view text)
{
    std::vector<procfs::PowerSupply> supplies;
    while (!text.empty())
        supplies.push_back(supply_of(take_until(text, "\n\n")));
    if (const auto reading = procfs::combine_power_supplies(supplies))
        require_percent(reading->percent);
    if (const auto battery = details::combine_battery_details(supplies))
        require(battery->remaining >= 0.0 && battery->full > 0.0 && battery->rate >= 0.0);
}

void check_cpu(std::string_view text)
{
    // Two samples of /proc/stat, before and after a form feed.
    std::string_view rest = text;
    const std::string_view before = take_until(rest, "\f");
    const auto first = procfs::parse_cpu_times(before);
    const auto second = procfs::parse_cpu_times(rest);
    if (first && second)
        require_percent(CpuBusyShare<procfs::CpuTimes>(first).next(second));
}

bool same(const InterfaceBytes& a, const InterfaceBytes& b)
{
    return a.name == b.name && a.received == b.received && a.sent == b.sent;
}

// The interfaces of the text, those whose name has an odd length taken to
// have a device: what is kept is the ones with a device, in their order,
// or all of them when none has one.
void check_net_dev(std::string_view text)
{
    NetCounters counters;
    if (!procfs::parse_net_dev(text, counters))
        return;
    const NetCounters all = counters;
    std::vector<bool> has_device;
    std::size_t with_device = 0;
    for (const InterfaceBytes& each : all.interfaces) {
        require(each.name != "lo" && !each.name.empty());
        has_device.push_back(each.name.size() % 2 == 1);
        with_device += has_device.back() ? 1 : 0;
        static_cast<void>(procfs::is_path_component(each.name));
    }
    procfs::keep_device_interfaces(counters, has_device);
    require(counters.interfaces.size() == (with_device > 0 ? with_device : all.interfaces.size()));
    std::size_t next = 0;
    for (const InterfaceBytes& kept : counters.interfaces) {
        while (next < all.interfaces.size() && !same(all.interfaces[next], kept))
            ++next;
        require(next < all.interfaces.size());
        require(with_device == 0 || has_device[next]);
        ++next;
    }
}

void check_details(std::string_view text)
{
    std::vector<CoreTimes> cores(2);
    require(details::parse_core_times(text, cores) == !cores.empty());
    if (const auto load = details::parse_loadavg(text))
        require(load->one >= 0.0 && load->five >= 0.0 && load->fifteen >= 0.0);
    if (const auto memory = details::memory_details(text))
        require(memory->used <= memory->total && memory->backing_used <= memory->backing_total);
    static_cast<void>(details::root_mount_source(text));
}

void check_disk(std::string_view text)
{
    std::uint64_t blocks[3] = {};
    if (text.size() < sizeof blocks)
        return;
    std::memcpy(blocks, text.data(), sizeof blocks);
    if (const auto percent = procfs::disk_used_percent(blocks[0], blocks[1], blocks[2]))
        require_percent(*percent);
}

// Every device parsed has a name, and a second parse into the room of the
// first gives the same devices.
void check_diskstats(std::string_view text)
{
    std::vector<procfs::DiskCounters> disks;
    procfs::parse_diskstats(text, disks);
    for (const procfs::DiskCounters& disk : disks)
        require(!disk.name.empty() && disk.name.find_first_of(" \t\n") == std::string::npos);
    std::vector<procfs::DiskCounters> again(disks.size() + 1);
    procfs::parse_diskstats(text, again);
    require(again.size() == disks.size());
    for (std::size_t i = 0; i < disks.size(); ++i)
        require(again[i].name == disks[i].name && again[i].busy_ms == disks[i].busy_ms);
}

// A process's name lies within the text, between its parentheses, and the
// program's name within the command line's first argument, with no "/".
void check_process(std::string_view text)
{
    if (const auto stat = procfs::parse_process_stat(text)) {
        require(stat->comm.data() > text.data() &&
                stat->comm.data() + stat->comm.size() < text.data() + text.size());
        require(stat->comm.data()[-1] == '(' && stat->comm.data()[stat->comm.size()] == ')');
    }
    static_cast<void>(procfs::parse_statm_resident(text));
    const std::string_view program = procfs::program_of_cmdline(text);
    require(program.find('/') == std::string_view::npos &&
            program.find('\0') == std::string_view::npos);
    require(program.empty() ||
            text.substr(0, text.find('\0')).find(program) != std::string_view::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_cpu(text);
    require_percent(procfs::memory_used_percent(procfs::parse_meminfo(text)));
    check_net_dev(text);
    static_cast<void>(procfs::parse_sysfs_integer(text));
    check_power_supplies(text);
    check_disk(text);
    check_details(text);
    check_diskstats(text);
    check_process(text);
    return 0;
}
