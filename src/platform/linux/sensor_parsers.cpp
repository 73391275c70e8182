/*
 * Turns the text of sensor and GPU files, and the names of directory entries, into typed answers,
 * keeping no state between calls. File text is trimmed or parsed by the procfs helpers, then
 * compared with fixed names or held to a range; what does not fit comes back as a null pointer,
 * nullopt, false, an empty view or NotGpu. Rule pointers lead into static tables and stay good for
 * the life of the program, whereas a view from uevent_value points into the caller's own text and
 * lasts only as long as that does.
 */
#include "platform/linux/sensor_parsers.h"

#include "platform/linux/procfs_parsers.h"

#include <charconv>
#include <cstdint>

namespace sensors {
namespace {

// Package first: the hottest spot the firmware throttles on. Tdie is
// k10temp's true die temperature; Tctl carries an offset on some parts
// and is all that later kernels give for others.
constexpr CpuSensorRule HWMON_RULES[] = {
    {"coretemp", "Package id 0", 0}, {"k10temp", "Tdie", 1}, {"k10temp", "Tctl", 2},
    {"zenpower", "Tdie", 3},         {"cpu_thermal", "", 4}, {"soc_thermal", "", 5},
};

// Thermal zones write their type with a hyphen where hwmon names, which
// may not hold one, have an underscore.
constexpr CpuSensorRule ZONE_RULES[] = {
    {"x86_pkg_temp", "", 10}, {"cpu-thermal", "", 11}, {"cpu_thermal", "", 11},
    {"soc-thermal", "", 12},  {"soc_thermal", "", 12}, {"acpitz", "", 13},
};

// Chips are made for -40 °C to 125 °C; a reading well outside that is a
// fault code, not a temperature.
constexpr std::int64_t COLDEST_MILLIDEGREES = -40000;
// Both limits are themselves accepted: 150000 passes, 150001 does not.
constexpr std::int64_t HOTTEST_MILLIDEGREES = 150000;

bool is_hex_digits(std::string_view text, std::size_t count)
{
    if (text.size() != count)
        return false;
    for (const char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

} // namespace

const CpuSensorRule* hwmon_rule(std::string_view chip, std::string_view label)
{
    chip = procfs::trim_value(chip);
    label = procfs::trim_value(label);
    // At most one rule fits a given chip and label, so the preference lies in the rank, not in the
    // table's order. "k10temp" with "Tctl" gives rank 2, "cpu_thermal" fits under any label, and
    // "coretemp" with "Core 0" fits nothing.
    for (const CpuSensorRule& rule : HWMON_RULES) {
        if (rule.chip == chip && (rule.label.empty() || rule.label == label))
            return &rule;
    }
    return nullptr;
}

const CpuSensorRule* thermal_zone_rule(std::string_view type)
{
    // Sysfs text usually ends in a newline, which the exact comparison below would not match.
    type = procfs::trim_value(type);
    for (const CpuSensorRule& rule : ZONE_RULES) {
        if (rule.chip == type)
            return &rule;
    }
    return nullptr;
}

std::optional<double> parse_millidegrees(std::string_view text)
{
    const auto millidegrees = procfs::parse_sysfs_integer(text);
    // The range is checked in whole millidegrees, before the division: 47500 becomes 47.5, while
    // -273200 is dropped.
    if (!millidegrees || *millidegrees < COLDEST_MILLIDEGREES ||
        *millidegrees > HOTTEST_MILLIDEGREES)
        return std::nullopt;
    return static_cast<double>(*millidegrees) / 1000.0;
}

std::optional<unsigned> entry_number(std::string_view name, std::string_view prefix,
                                     std::string_view suffix)
{
    // The size test comes first and demands at least one character between prefix and suffix, so
    // the two cannot overlap and the subtraction below cannot wrap. "temp_input" with "temp" and
    // "_input" has 10 characters, not more than 4 + 6, and is refused.
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    const std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    unsigned number = 0;
    const char* const end = digits.data() + digits.size();
    // A number too large for unsigned comes back as an error. For "card0-DP-1" the parse stops at
    // the hyphen, short of the end, so that name is refused too.
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Into an unsigned number from_chars takes digits only, no sign.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

bool is_pci_address(std::string_view name)
{
    // domain:bus:device.function, in hex: "0000:01:00.0".
    constexpr std::size_t LENGTH = 12;
    // The size test must stay first: it makes the fixed indices up to 11 valid.
    return name.size() == LENGTH && name[4] == ':' && name[7] == ':' && name[10] == '.' &&
        is_hex_digits(name.substr(0, 4), 4) && is_hex_digits(name.substr(5, 2), 2) &&
        is_hex_digits(name.substr(8, 2), 2) && is_hex_digits(name.substr(11, 1), 1);
}

std::string_view uevent_value(std::string_view uevent, std::string_view key)
{
    while (!uevent.empty()) {
        const std::size_t end = uevent.find('\n');
        const std::string_view line = uevent.substr(0, end);
        // The last line may lack a newline. npos + 1 would wrap to 0, remove nothing and loop for
        // ever, so the whole rest is dropped instead.
        uevent.remove_prefix(end == std::string_view::npos ? uevent.size() : end + 1);
        // Requiring '=' right after the key keeps a longer key with the same beginning from
        // matching. The first matching line wins.
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == '=')
            return procfs::trim_value(line.substr(key.size() + 1));
    }
    return {};
}

bool runtime_status_sleeps(std::string_view runtime_status)
{
    // Any other text, an empty one included, counts as awake.
    runtime_status = procfs::trim_value(runtime_status);
    return runtime_status == "suspended" || runtime_status == "suspending";
}

bool runtime_control_auto(std::string_view power_control)
{
    return procfs::trim_value(power_control) == "auto";
}

std::optional<double> parse_busy_percent(std::string_view text)
{
    const auto percent = procfs::parse_sysfs_integer(text);
    // A figure out of range is dropped, not clamped; 0 and 100 are valid loads.
    if (!percent || *percent < 0 || *percent > 100)
        return std::nullopt;
    return static_cast<double>(*percent);
}

// The name is compared as it stands, without trimming, so it must come bare.
GpuDriverKind gpu_driver_kind(std::string_view driver)
{
    if (driver == "amdgpu")
        return GpuDriverKind::BusyFile;
    if (driver == "nvidia")
        return GpuDriverKind::Nvml;
    if (driver == "i915" || driver == "xe")
        return GpuDriverKind::PerfCounts;
    if (driver == "radeon" || driver == "nouveau")
        return GpuDriverKind::NoLoad;
    return GpuDriverKind::NotGpu;
}

} // namespace sensors
