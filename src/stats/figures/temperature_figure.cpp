#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "stats/module_details.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole degrees, rounded; the bar spans 0 to 100 degrees and stays within it.
ModuleFigures degree_figures(double celsius)
{
    const int degrees = whole_percent(std::round(celsius));
    return ModuleFigures{QString::number(degrees) + QStringLiteral("\u00b0C"),
                         std::clamp(degrees, 0, 100),
                         {},
                         measured(celsius),
                         {}};
}

ModuleFigures temperature_figures(ModuleSources& sources)
{
    return sourced_figures(sources.stats.cpu_temperature(), &degree_figures);
}

void temperature_details(DetailsSources& sources, ModuleDetails& details)
{
    sources.system.temperature_candidates(sources.candidates);
    list_candidates(sources.candidates, QStringLiteral("No temperature sensor found"), "\u00b0C",
                    details);
}

} // namespace

ModuleDescriptor temperature_module()
{
    return {"temp",
            "TMP",
            WidthClass::STANDARD,
            SettingKey::SHOW_TEMP,
            SettingKey::TEMP_COLOR,
            "CPU Temperature",
            "Temp Color",
            &temperature_figures,
            &temperature_details,
            Availability::MACHINE_DEPENDENT,
            Quantity::DEGREES};
}
