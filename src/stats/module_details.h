#pragma once

#include "platform/system_details.h"
#include "stats/battery_time.h"
#include "stats/core_loads.h"
#include "stats/sampler.h"

#include <QStringList>

#include <vector>

struct ModuleDescriptor;

// What a details card shows of a module besides its history.
struct ModuleDetails {
    QStringList lines;
    // The CPU's only: each logical core's load, 0 to 100, NaN where it is
    // not measured yet.
    std::vector<double> core_loads;
};

// What a module's details may read, and the rooms they reuse.
struct DetailsSources {
    SystemDetails& system;
    const NetRate& net;
    CoreLoads& cores;
    BatteryTime& battery_time;
    Candidates& candidates;
    std::vector<InterfaceRate>& rates;
};

// Reads what stands behind one module's figure, while its card is open:
// once when it opens and once a tick after that.
class DetailsReader {
public:
    DetailsReader(SystemDetails& system, const NetRate& net);

    // A card opens: the readings that measure between two calls (each
    // core's load, the battery's smoothed rate) start afresh.
    void start();
    void read(const ModuleDescriptor& module, ModuleDetails& details);

private:
    SystemDetails& system;
    const NetRate& net;
    CoreLoads cores;
    BatteryTime battery_time;
    Candidates candidates;
    std::vector<InterfaceRate> rates;
};

// The details of each module, for its row of the module table.
void cpu_details(DetailsSources& sources, ModuleDetails& details);
void memory_details(DetailsSources& sources, ModuleDetails& details);
void disk_details(DetailsSources& sources, ModuleDetails& details);
void network_details(DetailsSources& sources, ModuleDetails& details);
void battery_details(DetailsSources& sources, ModuleDetails& details);
void temperature_details(DetailsSources& sources, ModuleDetails& details);
void gpu_details(DetailsSources& sources, ModuleDetails& details);

// "12.3 GiB".
QString gibibytes(double bytes);
