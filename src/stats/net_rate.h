#pragma once

#include "platform/network_traffic.h"
#include "stats/module_figures.h"

#include <string_view>
#include <vector>

class WallClock;

// The rate of one interface over the last tick, in bytes per second.
struct InterfaceRate {
    // Valid until the next tick.
    std::string_view name;
    double received = 0.0;
    double sent = 0.0;
};

// The download and upload rates between two readings of the network
// counters. A rate is the sum of the growth of each interface present in
// both readings, matched by name, so that an interface that comes or goes
// (a USB adapter, a VPN going down with its large counts) shows neither a
// jump nor a fall. A count that went down (the interface came anew under
// the same name) counts as that of a new interface: no growth.
class NetRate {
public:
    // Takes the baseline: the counters first, then the clock.
    NetRate(NetworkReader& reader, WallClock& clock);

    // The rates since the last good reading, which becomes the new baseline;
    // "--" when the counters cannot be read.
    ModuleFigures next_figures();

    // Each interface's rate over the last tick, in the order the system
    // lists them; empty when that tick gave no rate. Worked out on asking,
    // from the two readings the rate came from.
    void interface_rates(std::vector<InterfaceRate>& rates) const;

    // The bytes taken in and sent out since the panel started, over the
    // ticks that read the network.
    double total_received() const { return total_received_; }
    double total_sent() const { return total_sent_; }

private:
    NetworkReader& reader;
    WallClock& clock;
    // The last good reading, the baseline of the next rate.
    NetCounters baseline;
    // The room the next reading goes into; after a tick that gave a rate,
    // the reading before `baseline`.
    NetCounters previous;
    bool has_baseline = false;
    double last_time = 0.0;
    // Seconds between `previous` and `baseline`; 0 when the last tick gave
    // no rate.
    double last_step = 0.0;
    double total_received_ = 0.0;
    double total_sent_ = 0.0;
};
