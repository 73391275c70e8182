#include "platform/windows/stats_reader.h"

#include "platform/windows/disk_space.h"
#include "platform/counter_growth.h"
#include "platform/windows/text_conversion.h"

#include <charconv>
#include <climits>
#include <cstddef>
#include <cwchar>
#include <string>
#include <vector>

namespace win_stats {

namespace {

bool is_loopback(IFTYPE type)
{
    return type == IF_TYPE_SOFTWARE_LOOPBACK;
}

bool is_filter_layer(const MIB_IF_ROW2& row)
{
    return row.InterfaceAndOperStatusFlags.FilterInterface != FALSE;
}

bool is_hardware(const MIB_IF_ROW2& row)
{
    return row.InterfaceAndOperStatusFlags.HardwareInterface != FALSE && !is_filter_layer(row) &&
        !is_loopback(row.Type);
}

bool is_counted(const MIB_IF_ROW2& row, bool any_hardware)
{
    if (any_hardware)
        return is_hardware(row);
    return !is_filter_layer(row) && !is_loopback(row.Type);
}

// "luid:" and the interface's LUID in hexadecimal.
void name_by_luid(const NET_LUID& luid, std::string& name)
{
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, luid.Value, 16);
    name.assign("luid:");
    if (error == std::errc())
        name.append(digits, end);
}

void name_interface(const MIB_IF_ROW2& row, std::string& name)
{
    const std::size_t length = wcsnlen(row.Alias, IF_MAX_STRING_SIZE + 1);
    if (length == 0 || !win_text::wide_to_utf8(row.Alias, length, name))
        name_by_luid(row.InterfaceLuid, name);
}

} // namespace

CpuTimeStep step_between(const SystemTimes& before, const SystemTimes& after)
{
    // The kernel time includes the idle time.
    return CpuTimeStep{counter_growth(before.kernel, after.kernel) +
                           counter_growth(before.user, after.user),
                       counter_growth(before.idle, after.idle)};
}

std::uint64_t used_bytes(std::uint64_t total, std::uint64_t available)
{
    return available < total ? total - available : 0;
}

double used_percent(std::uint64_t total, std::uint64_t available)
{
    if (total == 0)
        return 0.0;
    return 100.0 * static_cast<double>(used_bytes(total, available)) / static_cast<double>(total);
}

std::optional<BatteryReading> battery_from_power_status(const SYSTEM_POWER_STATUS& status)
{
    constexpr BYTE NO_BATTERY = 128;
    constexpr BYTE UNKNOWN_STATUS = 255;
    if (status.BatteryFlag == UNKNOWN_STATUS || (status.BatteryFlag & NO_BATTERY) != 0)
        return std::nullopt;
    // 255 means "unknown"; anything else above 100 is no charge either.
    if (status.BatteryLifePercent > 100)
        return std::nullopt;
    BatteryReading reading;
    reading.percent = status.BatteryLifePercent;
    reading.percent_is_whole = true;
    reading.power_plugged = status.ACLineStatus == 1;
    return reading;
}

void counted_interfaces(const MIB_IF_ROW2* rows, std::size_t count, NetCounters& counters)
{
    bool any_hardware = false;
    for (std::size_t i = 0; i < count; ++i)
        any_hardware = any_hardware || is_hardware(rows[i]);
    std::vector<InterfaceBytes>& interfaces = counters.interfaces;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const MIB_IF_ROW2& row = rows[i];
        if (!is_counted(row, any_hardware))
            continue;
        if (kept == interfaces.size())
            interfaces.emplace_back();
        InterfaceBytes& entry = interfaces[kept++];
        name_interface(row, entry.name);
        entry.received = row.InOctets;
        entry.sent = row.OutOctets;
    }
    interfaces.resize(kept);
}

} // namespace win_stats

namespace {

using win_stats::SystemTimes;

std::uint64_t ticks_of(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::optional<SystemTimes> read_cpu_times()
{
    FILETIME idle{}, kernel{}, user{};
    if (!GetSystemTimes(&idle, &kernel, &user))
        return std::nullopt;
    return SystemTimes{ticks_of(idle), ticks_of(kernel), ticks_of(user)};
}

bool read_interface_table(NetCounters& counters)
{
    MIB_IF_TABLE2* table = nullptr;
    if (GetIfTable2(&table) != NO_ERROR || table == nullptr)
        return false;
    win_stats::counted_interfaces(table->Table, table->NumEntries, counters);
    FreeMibTable(table);
    return true;
}

} // namespace

WindowsSystemStats::WindowsSystemStats()
    : cpu_share(read_cpu_times())
{
}

double WindowsSystemStats::cpu_percent()
{
    return cpu_share.next(read_cpu_times());
}

double WindowsSystemStats::memory_percent()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return 0.0;
    return win_stats::used_percent(status.ullTotalPhys, status.ullAvailPhys);
}

std::optional<double> WindowsSystemStats::system_disk_percent()
{
    const std::optional<DiskSpace> space = read_disk_space(system_drive_root());
    if (!space)
        return std::nullopt;
    return win_stats::used_percent(space->total, space->total_free);
}

bool WindowsSystemStats::net_counters(NetCounters& counters)
{
    return read_interface_table(counters);
}

std::optional<BatteryReading> WindowsSystemStats::battery()
{
    SYSTEM_POWER_STATUS status{};
    if (!GetSystemPowerStatus(&status))
        return std::nullopt;
    return win_stats::battery_from_power_status(status);
}

const SourcedFigure& WindowsSystemStats::cpu_temperature()
{
    return thermal_zones_.read();
}

const SourcedFigure& WindowsSystemStats::gpu_load()
{
    return gpu_engines_.read();
}

std::unique_ptr<SystemStats> make_system_stats()
{
    return std::make_unique<WindowsSystemStats>();
}

const char* system_volume_name()
{
    return SYSTEM_DRIVE;
}
