#include "stats/module_details.h"

#include "stats/module_table.h"

DetailsReader::DetailsReader(SystemDetails& system, const NetRate& net)
    : system(system)
    , net(net)
{
}

void DetailsReader::start()
{
    cores.restart();
    battery_time.restart();
}

void DetailsReader::read(const ModuleDescriptor& module, ModuleDetails& details)
{
    details.lines.clear();
    details.core_loads.clear();
    DetailsSources sources{system, net, cores, battery_time, candidates, rates};
    module.details(sources, details);
}
