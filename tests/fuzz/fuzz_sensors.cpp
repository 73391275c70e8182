// Any bytes as the text of the temperature and GPU files of /sys: hwmon
// names, labels and inputs, thermal zone types and temperatures, a PCI
// device's uevent and runtime power files, amdgpu's busy file, and the
// entry names of their directories. The parsers must neither crash nor
// give a figure outside its range.

#include "platform/linux/procfs_parsers.h"
#include "platform/linux/sensor_parsers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool within(std::string_view part, std::string_view whole)
{
    return part.empty() ||
        (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

// The first line as a chip's name, the rest as one of its labels.
void check_rules(std::string_view text)
{
    const std::size_t end = text.find('\n');
    const std::string_view chip = text.substr(0, end);
    const std::string_view label = end == std::string_view::npos ? "" : text.substr(end + 1);
    if (const sensors::CpuSensorRule* rule = sensors::hwmon_rule(chip, label))
        require(rule->chip == procfs::trim_value(chip));
    if (const sensors::CpuSensorRule* rule = sensors::thermal_zone_rule(text))
        require(rule->chip == procfs::trim_value(text));
}

void check_entry_names(std::string_view text)
{
    if (sensors::entry_number(text, "temp", "_input"))
        require(text.size() > 10 && text.substr(0, 4) == "temp");
    if (sensors::entry_number(text, "card"))
        require(text.find('-') == std::string_view::npos);
    if (sensors::is_pci_address(text))
        require(text.size() == 12);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto degrees = sensors::parse_millidegrees(text))
        require(std::isfinite(*degrees) && *degrees >= -40.0 && *degrees <= 150.0);
    if (const auto percent = sensors::parse_busy_percent(text))
        require(*percent >= 0.0 && *percent <= 100.0);
    require(within(sensors::uevent_value(text, "DRIVER"), text));
    static_cast<void>(sensors::runtime_status_sleeps(text));
    static_cast<void>(sensors::runtime_control_auto(text));
    check_rules(text);
    check_entry_names(text);
    return 0;
}
