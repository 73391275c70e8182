#include "stats/module_details.h"

#include "stats/figure_set.h"
#include "stats/module_table.h"

DetailsReader::DetailsReader(FigureSet& figures)
    : figures(figures)
{
}

void DetailsReader::start()
{
    for (const ModuleDescriptor& module : module_table())
        figures.of(module).start_details();
}

void DetailsReader::read(const ModuleDescriptor& module, ModuleDetails& details)
{
    details.lines.clear();
    details.core_loads.clear();
    details.programs.clear();
    figures.of(module).read_details(details);
}
