#pragma once

#include "platform/figure_reader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One network interface's cumulative byte counts.
struct InterfaceBytes {
    std::string name;
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
};

// The byte counts of the interfaces the network figure counts. Each byte is
// counted once, on the interface that takes it into or out of the machine:
// the hardware interfaces (Ethernet, Wi-Fi, USB adapters, a virtual
// machine's NIC). Loopback, bridges, veth pairs, tunnels and the like are
// left out: what they carry either never leaves the machine or passes a
// hardware interface as well. When no interface qualifies (inside a
// container, whose eth0 is itself a veth), every interface but loopback
// counts, so that the figure is never stuck at zero.
struct NetCounters {
    std::vector<InterfaceBytes> interfaces;
};

// The network's counters. Every reading returns at once.
class NetworkReader : public FigureReader {
public:
    // Fills `counters` with the counted interfaces, reusing its room; false
    // when the system gives no counters this time.
    virtual bool read_counters(NetCounters& counters) = 0;
};

std::unique_ptr<NetworkReader> make_network_reader();
