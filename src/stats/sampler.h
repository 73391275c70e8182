#pragma once

#include "stats/figure_history.h"
#include "stats/module_figures.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class ConfigManager;
class FigureSet;
struct ModuleDescriptor;

// One tick's figures: for each module that is shown, what it shows, by
// module key.
class StatsSample {
public:
    StatsSample();

    void put(const ModuleDescriptor& module, ModuleFigures figures);
    // Every module off again.
    void clear();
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
    explicit Sampler(FigureSet& figures);

    // This tick's figures; they last until the next tick, which reuses their
    // room rather than allocate anew every second.
    const StatsSample& take_sample(const ConfigManager& cfg);

    // The last tick's figures.
    const StatsSample& last_sample() const { return sample; }

    // Why a module whose figure only some machines have shows none here, in
    // English (see reason_text); absent when it has one. Taken from the last tick where the module
    // was read, else read once now.
    std::optional<QString> unavailable_reason(const ModuleDescriptor& module);

    // Each module's last two minutes, a point for every tick.
    const FigureHistory& history() const { return history_; }

private:
    FigureSet& figures;
    StatsSample sample;
    FigureHistory history_;
};
