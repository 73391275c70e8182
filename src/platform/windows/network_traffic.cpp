#include "platform/windows/network_traffic.h"

#include "platform/windows/text_conversion.h"

#include <charconv>
#include <cwchar>
#include <memory>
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

bool WindowsNetwork::read_counters(NetCounters& counters)
{
    MIB_IF_TABLE2* table = nullptr;
    if (GetIfTable2(&table) != NO_ERROR || table == nullptr)
        return false;
    win_stats::counted_interfaces(table->Table, table->NumEntries, counters);
    FreeMibTable(table);
    return true;
}

std::unique_ptr<NetworkReader> make_network_reader()
{
    return std::make_unique<WindowsNetwork>();
}
