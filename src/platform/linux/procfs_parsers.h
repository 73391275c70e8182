#pragma once

// Pure readers of the text that Linux exposes under /proc and /sys, and the
// arithmetic over it. Nothing here touches a file, so every rule can be
// checked on a string.

#include "platform/cpu_share.h"
#include "platform/battery.h"
#include "platform/network_traffic.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace procfs {

// /proc/meminfo runs to about 1.5 KiB; this leaves room for what later
// kernels add.
constexpr std::size_t MEMINFO_LIMIT = std::size_t{64} * 1024;

// The jiffies of the aggregate "cpu" line of /proc/stat, in the kernel's
// order: user nice system idle iowait irq softirq steal. guest and
// guest_nice are left out: the kernel already counts them in user and nice.
struct CpuTimes {
    static constexpr std::size_t COUNT = 8;
    static constexpr std::size_t IDLE = 3;
    static constexpr std::size_t IOWAIT = 4;
    std::array<std::uint64_t, COUNT> fields{};
};

std::optional<CpuTimes> parse_cpu_times(std::string_view stat);

// The times of one /proc/stat line after its "cpu" or "cpuN" word; absent
// when a field is no count or fewer than the oldest kernels' four are there.
std::optional<CpuTimes> parse_cpu_fields(std::string_view fields);

// The jiffies between two samples, idle and iowait counted as idle. Each
// field's difference is clamped at zero: iowait is known to step backwards.
CpuTimeStep step_between(const CpuTimes& before, const CpuTimes& after);

// The /proc/meminfo fields the memory figure needs, in kB.
struct MemInfo {
    std::optional<std::uint64_t> total;
    std::optional<std::uint64_t> available;
    std::optional<std::uint64_t> free;
    std::optional<std::uint64_t> buffers;
    std::optional<std::uint64_t> cached;
};

MemInfo parse_meminfo(std::string_view meminfo);

// Physical memory in kB: what is in use (all but what is available) and
// the total. Absent when the total or what is available is unknown.
struct MemoryUse {
    std::uint64_t used = 0;
    std::uint64_t total = 0;
};

std::optional<MemoryUse> memory_use(const MemInfo& info);

// Share of physical memory in use, 0 to 100; 0 when the total is unknown.
double memory_used_percent(const MemInfo& info);

// The swap fields of /proc/meminfo, in kB.
struct SwapInfo {
    std::optional<std::uint64_t> total;
    std::optional<std::uint64_t> free;
};

SwapInfo parse_swap(std::string_view meminfo);

// Bytes received and sent by each interface of /proc/net/dev but "lo", in
// the file's order, into `counters` (its room reused). False when the text
// is no whole /proc/net/dev: it names no interface at all (every network
// namespace has loopback), or an interface's counts cannot be read (cut
// short, past 64 bits, not digits), which would leave its traffic out.
bool parse_net_dev(std::string_view net_dev, NetCounters& counters);

// Whether `name` can stand as one component of a path: not empty, not "."
// or "..", without '/' or NUL, as every name the kernel gives is.
bool is_path_component(std::string_view name);

// Keeps the interfaces with a device behind them, in their order:
// `has_device` answers for each, in the same order (an interface it gives
// no answer for has none). When none has a device, all are kept.
void keep_device_interfaces(NetCounters& counters, const std::vector<bool>& has_device);

// Blocks in use of a volume of `blocks` blocks with `free_blocks` free.
std::uint64_t used_blocks(std::uint64_t blocks, std::uint64_t free_blocks);

// Share in use of a volume of `blocks` blocks with `free_blocks` free, of
// which `available_blocks` are open to unprivileged users, as df counts
// it. Absent when the volume reports no space at all.
std::optional<double> disk_used_percent(std::uint64_t blocks, std::uint64_t free_blocks,
                                        std::uint64_t available_blocks);

// One entry of /sys/class/power_supply. Fields stay empty when their file
// is missing, unreadable or was not needed.
struct PowerSupply {
    std::string type;
    std::string scope;
    std::string status;
    std::optional<std::int64_t> online;
    std::optional<std::int64_t> capacity;
    std::optional<std::int64_t> energy_now;
    std::optional<std::int64_t> energy_full;
    std::optional<std::int64_t> charge_now;
    std::optional<std::int64_t> charge_full;
    // The flow and the voltage, only read for the details of a battery.
    std::optional<std::int64_t> power_now;
    std::optional<std::int64_t> current_now;
    std::optional<std::int64_t> voltage_now;
};

// Whether the entry is a battery of this machine (not of a peripheral
// such as a wireless mouse).
bool is_system_battery(const PowerSupply& supply);
bool is_power_source(const PowerSupply& supply);

// The machine's battery state from its power supplies, in name order;
// absent when no battery gives a charge. A charge from "capacity" is a
// whole number; one worked out from energy or charge counts is a real
// rounded to a tenth.
std::optional<BatteryReading> combine_power_supplies(const std::vector<PowerSupply>& supplies);

// Cuts the first line off `rest`; the last line may lack its newline.
std::string_view take_line(std::string_view& rest);

// Cuts the next blank-separated word off `rest`; empty when none is left.
std::string_view take_word(std::string_view& rest);

// The text of a one-value sysfs file without its trailing white space.
std::string_view trim_value(std::string_view text);

// A whole number filling the whole value, as sysfs writes it.
std::optional<std::int64_t> parse_sysfs_integer(std::string_view text);

} // namespace procfs
