#include "stats/sampler.h"

#include "settings/config_manager.h"
#include "settings/readings.h"
#include "stats/figure_set.h"
#include "stats/module_table.h"

#include <utility>

StatsSample::StatsSample()
    : figures(module_table().size())
{
}

void StatsSample::put(const ModuleDescriptor& module, ModuleFigures module_figures)
{
    figures[position_of(module)] = std::move(module_figures);
}

void StatsSample::clear()
{
    for (std::optional<ModuleFigures>& each : figures)
        each.reset();
}

const ModuleFigures* StatsSample::find(const ModuleDescriptor& module) const
{
    const std::optional<ModuleFigures>& found = figures[position_of(module)];
    return found ? &*found : nullptr;
}

Sampler::Sampler(FigureSet& figures)
    : figures(figures)
{
}

const StatsSample& Sampler::take_sample(const ConfigManager& cfg)
{
    // Modules that are off cost nothing: no reading is taken for them.
    sample.clear();
    for (const ModuleDescriptor& module : module_table()) {
        if (is_on(cfg, module.visibility_key))
            sample.put(module, figures.of(module).read());
    }
    history_.record(sample);
    return sample;
}

std::optional<QString> Sampler::unavailable_reason(const ModuleDescriptor& module)
{
    if (module.availability == Availability::ALWAYS)
        return std::nullopt;
    if (const ModuleFigures* shown = sample.find(module))
        return shown->unavailable;
    return figures.of(module).read().unavailable;
}
