#pragma once

#include "platform/network_traffic.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
// winsock2.h must come before windows.h.
#include <winsock2.h>
#include <windows.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>

#include <cstddef>

namespace win_stats {

// The counted interfaces of an interface table, into `counters` (its room
// reused): the hardware interfaces, or every one but loopback when none
// is. The filter layers that Windows lists beside each adapter with that
// adapter's own counts are never counted. Each is named by its alias
// ("Ethernet", "Wi-Fi"), or by its LUID where the alias is no text.
void counted_interfaces(const MIB_IF_ROW2* rows, std::size_t count, NetCounters& counters);

} // namespace win_stats

// The interface table of GetIfTable2.
class WindowsNetwork final : public NetworkReader {
public:
    bool read_counters(NetCounters& counters) override;
};
