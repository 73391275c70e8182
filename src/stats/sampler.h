#pragma once

#include "platform/system_stats.h"
#include "stats/module_table.h"

#include <QString>

#include <array>
#include <optional>

class ConfigManager;
class WallClock;

// "1.5K", "22.9M": a byte count or rate with one decimal, ties to even.
QString format_bytes(double size);

// What one module shows after a tick. A part left empty keeps what the
// module showed before: a failed reading, or a bar value outside 0..100.
struct ModuleFigures {
    std::optional<QString> text;
    std::optional<int> bar;

    bool operator==(const ModuleFigures& other) const
    {
        return text == other.text && bar == other.bar;
    }
};

// One tick's figures in table order; nothing for a module that is off.
using StatsSample = std::array<std::optional<ModuleFigures>, MODULE_COUNT>;

// One tick reads the figures of the modules that are switched on and turns
// them into what their blocks show. It keeps the network baseline between
// ticks.
class Sampler {
public:
    // Takes the network baseline: the counters first, then the clock.
    Sampler(SystemStats& stats, WallClock& clock);

    StatsSample take_sample(const ConfigManager& cfg);

    // Absent until the system has given counters once.
    std::optional<NetCounters> last_net_io;
    double last_time = 0.0;

private:
    std::optional<ModuleFigures> read_module(Module module);
    ModuleFigures network_figures();
    ModuleFigures battery_figures();

    SystemStats& stats;
    WallClock& clock;
};
