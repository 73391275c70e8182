#include "stats/figure_set.h"

#include "stats/module_table.h"

FigureSet::FigureSet(WallClock& clock)
    : FigureSet([](const ModuleDescriptor& module) { return module.make_reader(); }, clock)
{
}

FigureSet::FigureSet(const ReaderMaker& make, WallClock& clock, ProcessListMaker processes)
    : processes(processes)
{
    for (const ModuleDescriptor& module : module_table()) {
        FigureParts parts{[&make, &module] { return make(module); }, clock, processes};
        figures_.push_back(module.make_figure(parts));
    }
}

Figure& FigureSet::of(const ModuleDescriptor& module) const
{
    return *figures_[position_of(module)];
}
