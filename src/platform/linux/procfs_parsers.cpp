#include "platform/linux/procfs_parsers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

namespace procfs {
namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string_view trim_value(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view take_line(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
}

std::string_view take_word(std::string_view& rest)
{
    std::size_t start = 0;
    while (start < rest.size() && is_blank(rest[start]))
        ++start;
    std::size_t end = start;
    while (end < rest.size() && !is_blank(rest[end]))
        ++end;
    const std::string_view word = rest.substr(start, end - start);
    rest.remove_prefix(end);
    return word;
}

namespace {

template <typename Number>
std::optional<Number> parse_number(std::string_view word)
{
    Number value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> parse_count(std::string_view word)
{
    return parse_number<std::uint64_t>(word);
}

// Cuts the next blank-separated word off `rest` and reads it as a count:
// digits only, within 64 bits. One pass over the bytes, as /proc/net/dev
// has sixteen counts on every line.
std::optional<std::uint64_t> take_count(std::string_view& rest)
{
    std::size_t at = 0;
    while (at < rest.size() && is_blank(rest[at]))
        ++at;
    bool whole = at < rest.size();
    std::uint64_t count = 0;
    for (; at < rest.size() && !is_blank(rest[at]); ++at) {
        const unsigned digit = static_cast<unsigned char>(rest[at]) - unsigned{'0'};
        whole = whole && digit < 10 && !__builtin_mul_overflow(count, 10U, &count) &&
            !__builtin_add_overflow(count, digit, &count);
    }
    rest.remove_prefix(at);
    if (!whole)
        return std::nullopt;
    return count;
}

// The last colon of the line, or npos. Searched from the front, where the
// library's search takes many bytes at a step; backwards it goes one by one
// over the whole line of counts.
std::size_t last_colon(std::string_view line)
{
    std::size_t colon = line.find(':');
    while (colon != std::string_view::npos) {
        const std::size_t next = line.find(':', colon + 1);
        if (next == std::string_view::npos)
            break;
        colon = next;
    }
    return colon;
}

struct ByteCounts {
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
};

// The received and sent bytes of one /proc/net/dev line after its name:
// the first and ninth of its sixteen counts. Absent when the first nine
// are not all counts.
std::optional<ByteCounts> take_byte_counts(std::string_view rest)
{
    constexpr std::size_t SENT_BYTES = 8;
    ByteCounts bytes;
    for (std::size_t field = 0; field <= SENT_BYTES; ++field) {
        const std::optional<std::uint64_t> count = take_count(rest);
        if (!count)
            return std::nullopt;
        if (field == 0)
            bytes.received = *count;
        else if (field == SENT_BYTES)
            bytes.sent = *count;
    }
    return bytes;
}

double clamp_percent(double value)
{
    return std::clamp(value, 0.0, 100.0);
}

} // namespace

std::optional<CpuTimes> parse_cpu_times(std::string_view stat)
{
    while (!stat.empty()) {
        std::string_view line = take_line(stat);
        if (take_word(line) == "cpu")
            return parse_cpu_fields(line);
    }
    return std::nullopt;
}

std::optional<CpuTimes> parse_cpu_fields(std::string_view fields)
{
    // Older kernels stop after idle; the fields they lack count as zero.
    constexpr std::size_t FEWEST_FIELDS = 4;
    CpuTimes times;
    std::size_t count = 0;
    for (; count < CpuTimes::COUNT; ++count) {
        const std::string_view word = take_word(fields);
        if (word.empty())
            break;
        const auto jiffies = parse_count(word);
        if (!jiffies)
            return std::nullopt;
        times.fields[count] = *jiffies;
    }
    if (count < FEWEST_FIELDS)
        return std::nullopt;
    return times;
}

CpuTimeStep step_between(const CpuTimes& before, const CpuTimes& after)
{
    CpuTimeStep step;
    for (std::size_t i = 0; i < CpuTimes::COUNT; ++i) {
        const std::uint64_t field_step =
            after.fields[i] > before.fields[i] ? after.fields[i] - before.fields[i] : 0;
        step.elapsed += field_step;
        if (i == CpuTimes::IDLE || i == CpuTimes::IOWAIT)
            step.idle += field_step;
    }
    return step;
}

namespace {

template <typename Fields, std::size_t COUNT>
using MeminfoKeys = std::pair<std::string_view, std::optional<std::uint64_t> Fields::*>[COUNT];

// The "Key: value kB" lines of /proc/meminfo named in `wanted`, each into
// its field. The reading stops once each has a value (the first readable
// one counts): the kernel writes some fifty lines.
template <typename Fields, std::size_t COUNT>
Fields parse_meminfo_keys(std::string_view meminfo, const MeminfoKeys<Fields, COUNT>& wanted)
{
    Fields fields;
    std::size_t seen = 0;
    while (!meminfo.empty() && seen < COUNT) {
        std::string_view line = take_line(meminfo);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, colon);
        for (const auto& [name, field] : wanted) {
            if (key == name && !(fields.*field)) {
                line.remove_prefix(colon + 1);
                fields.*field = parse_count(take_word(line));
                seen += fields.*field ? 1 : 0; // a broken one may come again
                break;
            }
        }
    }
    return fields;
}

} // namespace

MemInfo parse_meminfo(std::string_view meminfo)
{
    // The kernel writes these five near the top.
    static constexpr MeminfoKeys<MemInfo, 5> WANTED = {
        {"MemTotal", &MemInfo::total}, {"MemAvailable", &MemInfo::available},
        {"MemFree", &MemInfo::free},   {"Buffers", &MemInfo::buffers},
        {"Cached", &MemInfo::cached},
    };
    return parse_meminfo_keys(meminfo, WANTED);
}

SwapInfo parse_swap(std::string_view meminfo)
{
    static constexpr MeminfoKeys<SwapInfo, 2> WANTED = {
        {"SwapTotal", &SwapInfo::total},
        {"SwapFree", &SwapInfo::free},
    };
    return parse_meminfo_keys(meminfo, WANTED);
}

std::optional<MemoryUse> memory_use(const MemInfo& info)
{
    if (!info.total || *info.total == 0)
        return std::nullopt;
    std::uint64_t available = 0;
    if (info.available)
        available = *info.available;
    else if (info.free) // kernels before 3.14
        available = *info.free + info.buffers.value_or(0) + info.cached.value_or(0);
    else
        return std::nullopt;
    available = std::min(available, *info.total);
    return MemoryUse{*info.total - available, *info.total};
}

double memory_used_percent(const MemInfo& info)
{
    const std::optional<MemoryUse> use = memory_use(info);
    if (!use)
        return 0.0;
    return clamp_percent(static_cast<double>(use->used) / static_cast<double>(use->total) * 100.0);
}

bool parse_net_dev(std::string_view net_dev, NetCounters& counters)
{
    std::vector<InterfaceBytes>& interfaces = counters.interfaces;
    std::size_t count = 0;
    bool any_interface = false;
    while (!net_dev.empty()) {
        std::string_view line = take_line(net_dev);
        // Counts hold no colon, so the last one ends the name, even where
        // the name holds one or the first count touches it. The header
        // lines have none.
        const std::size_t colon = last_colon(line);
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = trim_value(line.substr(0, colon));
        // Loopback's counts are of no use: its line only shows the text
        // for what it is.
        any_interface = true;
        if (name == "lo")
            continue;
        line.remove_prefix(colon + 1);
        const std::optional<ByteCounts> bytes = take_byte_counts(line);
        if (name.empty() || !bytes)
            return false;
        if (count == interfaces.size())
            interfaces.emplace_back();
        InterfaceBytes& entry = interfaces[count++];
        entry.name.assign(name.data(), name.size());
        entry.received = bytes->received;
        entry.sent = bytes->sent;
    }
    interfaces.resize(count);
    return any_interface;
}

bool is_path_component(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
        name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void keep_device_interfaces(NetCounters& counters, const std::vector<bool>& has_device)
{
    std::vector<InterfaceBytes>& interfaces = counters.interfaces;
    const std::size_t answered = std::min(interfaces.size(), has_device.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < answered; ++i) {
        if (!has_device[i])
            continue;
        // Swapped rather than assigned: both names keep their room.
        if (kept != i)
            std::swap(interfaces[kept], interfaces[i]);
        ++kept;
    }
    if (kept > 0)
        interfaces.resize(kept);
}

std::uint64_t used_blocks(std::uint64_t blocks, std::uint64_t free_blocks)
{
    return blocks > free_blocks ? blocks - free_blocks : 0;
}

std::optional<double> disk_used_percent(std::uint64_t blocks, std::uint64_t free_blocks,
                                        std::uint64_t available_blocks)
{
    const double used = static_cast<double>(used_blocks(blocks, free_blocks));
    const double usable = used + static_cast<double>(available_blocks);
    if (usable <= 0.0)
        return std::nullopt;
    return clamp_percent(used / usable * 100.0);
}

bool is_system_battery(const PowerSupply& supply)
{
    return supply.type == "Battery" && supply.scope != "Device";
}

bool is_power_source(const PowerSupply& supply)
{
    return supply.type == "Mains" || supply.type == "USB";
}

namespace {

// Rounded to a tenth: the panel writes the figure as it stands, and more
// digits than that only overflow the battery module.
std::optional<double> ratio_percent(std::optional<std::int64_t> now,
                                    std::optional<std::int64_t> full)
{
    if (!now || !full || *now < 0 || *full <= 0)
        return std::nullopt;
    const double percent = static_cast<double>(*now) / static_cast<double>(*full) * 100.0;
    return clamp_percent(std::round(percent * 10.0) / 10.0);
}

std::optional<BatteryReading> charge_of(const PowerSupply& battery)
{
    if (battery.capacity)
        return BatteryReading{clamp_percent(static_cast<double>(*battery.capacity)), true, false};
    auto percent = ratio_percent(battery.energy_now, battery.energy_full);
    if (!percent)
        percent = ratio_percent(battery.charge_now, battery.charge_full);
    if (!percent)
        return std::nullopt;
    return BatteryReading{*percent, false, false};
}

// Several batteries fill up as one store: their contents add up, so the
// machine's charge is the sum of what they hold over the sum of what they
// can hold, in energy if all report it, else in charge.
std::optional<double> pooled_percent(const std::vector<const PowerSupply*>& batteries)
{
    using Field = std::optional<std::int64_t> PowerSupply::*;
    const std::pair<Field, Field> measures[] = {
        {&PowerSupply::energy_now, &PowerSupply::energy_full},
        {&PowerSupply::charge_now, &PowerSupply::charge_full},
    };
    for (const auto& [now_field, full_field] : measures) {
        std::int64_t now = 0;
        std::int64_t full = 0;
        bool complete = true;
        for (const PowerSupply* battery : batteries) {
            const auto battery_now = battery->*now_field;
            const auto battery_full = battery->*full_field;
            // Sums past the 64-bit range are no contents any battery holds.
            complete = complete && ratio_percent(battery_now, battery_full).has_value() &&
                !__builtin_add_overflow(now, *battery_now, &now) &&
                !__builtin_add_overflow(full, *battery_full, &full);
        }
        if (complete)
            return ratio_percent(now, full);
    }
    return std::nullopt;
}

bool is_charging_status(std::string_view status)
{
    return status == "Charging" || status == "Full" || status == "Not charging";
}

bool mains_plugged(const std::vector<PowerSupply>& supplies,
                   const std::vector<const PowerSupply*>& batteries)
{
    bool has_source = false;
    for (const PowerSupply& supply : supplies) {
        if (!is_power_source(supply))
            continue;
        has_source = true;
        // USB-C ports report 2 for a supply of programmable voltage.
        if (supply.online.value_or(0) > 0)
            return true;
    }
    if (has_source)
        return false;
    return std::any_of(batteries.begin(), batteries.end(), [](const PowerSupply* battery) {
        return is_charging_status(battery->status);
    });
}

} // namespace

std::optional<BatteryReading> combine_power_supplies(const std::vector<PowerSupply>& supplies)
{
    std::vector<const PowerSupply*> batteries;
    for (const PowerSupply& supply : supplies) {
        // An empty bay reports no charge at all; it does not count.
        if (is_system_battery(supply) && charge_of(supply))
            batteries.push_back(&supply);
    }
    if (batteries.empty())
        return std::nullopt;
    std::optional<BatteryReading> reading = charge_of(*batteries.front());
    if (batteries.size() > 1) {
        if (const auto pooled = pooled_percent(batteries))
            reading = BatteryReading{*pooled, false, false};
    }
    reading->power_plugged = mains_plugged(supplies, batteries);
    return reading;
}

std::optional<std::int64_t> parse_sysfs_integer(std::string_view text)
{
    return parse_number<std::int64_t>(trim_value(text));
}

} // namespace procfs
