#pragma once

#include "platform/system_stats.h"
#include "stats/module_figures.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class ConfigManager;
class WallClock;
struct ModuleDescriptor;

// The download and upload rates between two readings of the network
// counters.
class NetRate {
public:
    // Takes the baseline: the counters first, then the clock.
    NetRate(SystemStats& stats, WallClock& clock);

    // The rates since the last good reading, which becomes the new baseline.
    ModuleFigures next_figures();

private:
    SystemStats& stats;
    WallClock& clock;
    // Absent until the system has given counters once.
    std::optional<NetCounters> last_net_io;
    double last_time = 0.0;
};

// One tick's figures: for each module that is shown, what it shows, by
// module key.
class StatsSample {
public:
    StatsSample();

    void put(const ModuleDescriptor& module, ModuleFigures figures);
    // Every module off again.
    void clear();
    // Null for a module that is off or unknown.
    const ModuleFigures* find(std::string_view module_key) const;
    // Null for a module that is off.
    const ModuleFigures* find(const ModuleDescriptor& module) const;

private:
    // In the module table's order.
    std::vector<std::optional<ModuleFigures>> figures;
};

// One tick reads the figures of the modules that are switched on and turns
// them into what their blocks show.
class Sampler {
public:
    Sampler(SystemStats& stats, WallClock& clock);

    // This tick's figures; they last until the next tick, which reuses their
    // room rather than allocate anew every second.
    const StatsSample& take_sample(const ConfigManager& cfg);

    // Why a module whose figure only some machines have shows none here;
    // absent when it has one. Taken from the last tick where the module
    // was read, else read once now.
    std::optional<QString> unavailable_reason(const ModuleDescriptor& module);

private:
    SystemStats& stats;
    NetRate net;
    StatsSample sample;
};
