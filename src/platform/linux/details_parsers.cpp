#include "platform/linux/details_parsers.h"

#include "platform/user_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace details {
namespace {

constexpr std::uint64_t BYTES_PER_KB = 1024;
// sysfs gives batteries in micro-units: µWh, µW, µAh, µA, µV.
constexpr double MICRO = 1e6;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// "cpu0", "cpu17": a processor's own line, not the aggregate "cpu".
bool is_core_label(std::string_view word)
{
    constexpr std::string_view PREFIX = "cpu";
    if (word.size() <= PREFIX.size() || word.substr(0, PREFIX.size()) != PREFIX)
        return false;
    for (const char c : word.substr(PREFIX.size())) {
        if (!is_digit(c))
            return false;
    }
    return true;
}

std::optional<double> parse_average(std::string_view word)
{
    double value = 0.0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> kb_to_bytes(std::uint64_t kb)
{
    std::uint64_t bytes = 0;
    if (__builtin_mul_overflow(kb, BYTES_PER_KB, &bytes))
        return std::nullopt;
    return bytes;
}

bool is_octal(char c)
{
    return c >= '0' && c <= '7';
}

// The mount point and the mount source of one mountinfo line: the fifth
// field, and the second after the "-" that ends the optional fields.
struct MountFields {
    std::string_view mount_point;
    std::string_view source;
};

std::optional<MountFields> mount_fields(std::string_view line)
{
    constexpr int MOUNT_POINT = 4;
    constexpr int OPTIONS = 5;
    MountFields fields;
    for (int field = 0; field <= OPTIONS; ++field) {
        const std::string_view word = procfs::take_word(line);
        if (word.empty())
            return std::nullopt;
        if (field == MOUNT_POINT)
            fields.mount_point = word;
    }
    std::string_view word = procfs::take_word(line);
    while (!word.empty() && word != "-")
        word = procfs::take_word(line);
    procfs::take_word(line); // the file system's type
    fields.source = procfs::take_word(line);
    if (word.empty() || fields.source.empty())
        return std::nullopt;
    return fields;
}

// One battery's contents and flow in micro-units, of energy or of charge.
struct Store {
    double now = 0.0;
    double full = 0.0;
    double rate = 0.0;
};

using Field = std::optional<std::int64_t> procfs::PowerSupply::*;

// Some firmware gives the flow negative while discharging.
std::optional<Store> store_of(const procfs::PowerSupply& battery, Field now, Field full, Field rate)
{
    const auto& battery_now = battery.*now;
    const auto& battery_full = battery.*full;
    if (!battery_now || !battery_full || *battery_now < 0 || *battery_full <= 0)
        return std::nullopt;
    const auto& flow = battery.*rate;
    return Store{static_cast<double>(*battery_now), static_cast<double>(*battery_full),
                 flow ? std::fabs(static_cast<double>(*flow)) : 0.0};
}

std::optional<Store> energy_of(const procfs::PowerSupply& battery)
{
    using procfs::PowerSupply;
    return store_of(battery, &PowerSupply::energy_now, &PowerSupply::energy_full,
                    &PowerSupply::power_now);
}

std::optional<Store> charge_of(const procfs::PowerSupply& battery)
{
    using procfs::PowerSupply;
    return store_of(battery, &PowerSupply::charge_now, &PowerSupply::charge_full,
                    &PowerSupply::current_now);
}

// Charge in energy: µAh times µV is 10^-12 Wh, a millionth of a µWh.
std::optional<Store> charge_as_energy(const procfs::PowerSupply& battery)
{
    const auto charge = charge_of(battery);
    if (!charge || !battery.voltage_now || *battery.voltage_now <= 0)
        return std::nullopt;
    const double volts_micro = static_cast<double>(*battery.voltage_now);
    return Store{charge->now * volts_micro / MICRO, charge->full * volts_micro / MICRO,
                 charge->rate * volts_micro / MICRO};
}

// Any charging battery makes the whole charge, any discharging one the
// whole discharge; full only when all are.
class StateTally {
public:
    void add(BatteryState state)
    {
        charging_ = charging_ || state == BatteryState::CHARGING;
        discharging_ = discharging_ || state == BatteryState::DISCHARGING;
        all_full_ = all_full_ && state == BatteryState::FULL;
        not_charging_ = not_charging_ || state == BatteryState::NOT_CHARGING;
    }

    BatteryState state() const
    {
        if (charging_)
            return BatteryState::CHARGING;
        if (discharging_)
            return BatteryState::DISCHARGING;
        if (all_full_)
            return BatteryState::FULL;
        return not_charging_ ? BatteryState::NOT_CHARGING : BatteryState::UNKNOWN;
    }

private:
    bool charging_ = false;
    bool discharging_ = false;
    bool all_full_ = true;
    bool not_charging_ = false;
};

} // namespace

bool parse_core_times(std::string_view stat, std::vector<CoreTimes>& cores)
{
    std::size_t count = 0;
    bool whole = true;
    while (!stat.empty() && whole) {
        std::string_view line = procfs::take_line(stat);
        if (!is_core_label(procfs::take_word(line))) {
            // The processors' lines come together; what follows them is
            // of no use here and can be long.
            if (count > 0)
                break;
            continue;
        }
        const auto times = procfs::parse_cpu_fields(line);
        whole = times.has_value();
        if (!whole)
            break;
        // Since boot is the step from nothing.
        const CpuTimeStep since_boot = procfs::step_between(procfs::CpuTimes{}, *times);
        if (count == cores.size())
            cores.emplace_back();
        cores[count++] = CoreTimes{since_boot.elapsed, since_boot.idle};
    }
    cores.resize(whole ? count : 0);
    return !cores.empty();
}

std::optional<LoadAverages> parse_loadavg(std::string_view loadavg)
{
    const auto one = parse_average(procfs::take_word(loadavg));
    const auto five = parse_average(procfs::take_word(loadavg));
    const auto fifteen = parse_average(procfs::take_word(loadavg));
    if (!one || !five || !fifteen)
        return std::nullopt;
    return LoadAverages{*one, *five, *fifteen};
}

std::optional<MemoryDetails> memory_details(std::string_view meminfo)
{
    const auto ram = procfs::memory_use(procfs::parse_meminfo(meminfo));
    const procfs::SwapInfo swap = procfs::parse_swap(meminfo);
    const std::uint64_t swap_total = swap.total.value_or(0);
    const std::uint64_t swap_free = std::min(swap.free.value_or(swap_total), swap_total);
    const auto used = ram ? kb_to_bytes(ram->used) : std::nullopt;
    const auto total = ram ? kb_to_bytes(ram->total) : std::nullopt;
    const auto backing_used = kb_to_bytes(swap_total - swap_free);
    const auto backing_total = kb_to_bytes(swap_total);
    if (!used || !total || !backing_used || !backing_total)
        return std::nullopt;
    return MemoryDetails{*used, *total, QT_TRANSLATE_NOOP("Card", "Swap"), *backing_used,
                         *backing_total};
}

std::string decode_mount_field(std::string_view field)
{
    constexpr std::size_t ESCAPE_SIZE = 4; // "\040"
    constexpr int BYTE_MAX = 255;
    std::string decoded;
    decoded.reserve(field.size());
    for (std::size_t at = 0; at < field.size(); ++at) {
        const std::string_view rest = field.substr(at);
        if (rest.size() >= ESCAPE_SIZE && rest[0] == '\\' && is_octal(rest[1]) &&
            is_octal(rest[2]) && is_octal(rest[3])) {
            const int value = (rest[1] - '0') * 64 + (rest[2] - '0') * 8 + (rest[3] - '0');
            if (value <= BYTE_MAX) {
                decoded.push_back(static_cast<char>(value));
                at += ESCAPE_SIZE - 1;
                continue;
            }
        }
        decoded.push_back(field[at]);
    }
    return decoded;
}

std::optional<std::string> root_mount_source(std::string_view mountinfo)
{
    std::optional<std::string_view> source;
    while (!mountinfo.empty()) {
        const auto fields = mount_fields(procfs::take_line(mountinfo));
        if (fields && decode_mount_field(fields->mount_point) == "/")
            source = fields->source;
    }
    if (!source)
        return std::nullopt;
    return decode_mount_field(*source);
}

std::optional<VolumeDetails> volume_sizes(std::uint64_t blocks, std::uint64_t free_blocks,
                                          std::uint64_t available_blocks,
                                          std::uint64_t fragment_size)
{
    VolumeDetails volume;
    if (blocks == 0 || __builtin_mul_overflow(blocks, fragment_size, &volume.total) ||
        __builtin_mul_overflow(procfs::used_blocks(blocks, free_blocks), fragment_size,
                               &volume.used) ||
        __builtin_mul_overflow(available_blocks, fragment_size, &volume.free))
        return std::nullopt;
    return volume;
}

BatteryState battery_state(std::string_view status)
{
    status = procfs::trim_value(status);
    if (status == "Charging")
        return BatteryState::CHARGING;
    if (status == "Discharging")
        return BatteryState::DISCHARGING;
    if (status == "Full")
        return BatteryState::FULL;
    if (status == "Not charging")
        return BatteryState::NOT_CHARGING;
    return BatteryState::UNKNOWN;
}

std::optional<BatteryDetails>
combine_battery_details(const std::vector<procfs::PowerSupply>& supplies)
{
    bool any_energy = false;
    for (const procfs::PowerSupply& supply : supplies)
        any_energy = any_energy || (procfs::is_system_battery(supply) && energy_of(supply));
    Store sum;
    StateTally tally;
    bool any_battery = false;
    for (const procfs::PowerSupply& supply : supplies) {
        if (!procfs::is_system_battery(supply))
            continue;
        const auto energy = any_energy ? energy_of(supply) : std::nullopt;
        const auto store =
            any_energy ? (energy ? energy : charge_as_energy(supply)) : charge_of(supply);
        if (!store)
            continue;
        any_battery = true;
        sum.now += store->now;
        sum.full += store->full;
        sum.rate += store->rate;
        tally.add(battery_state(supply.status));
    }
    if (!any_battery)
        return std::nullopt;
    return BatteryDetails{tally.state(), sum.now / MICRO, sum.full / MICRO, sum.rate / MICRO};
}

} // namespace details
