#pragma once

#include "panel/stat_block.h"
#include "platform/system_stats.h"

#include <QString>

class ConfigManager;
class WallClock;

// "1.5K", "22.9M": a byte count or rate with one decimal, ties to even.
QString format_bytes(double size);

// One tick reads the figures of the modules that are switched on and writes
// them into their blocks. It keeps the network baseline between ticks.
class Sampler {
public:
    // Takes the network baseline: the counters first, then the clock.
    Sampler(SystemStats& stats, WallClock& clock);

    void update_stats(const ConfigManager& cfg, const StatBlockMap& modules);

    // Absent until the system has given counters once.
    std::optional<NetCounters> last_net_io;
    double last_time = 0.0;

private:
    void update_network(const StatBlock& block);
    void update_battery(const StatBlock& block);

    SystemStats& stats;
    WallClock& clock;
};
