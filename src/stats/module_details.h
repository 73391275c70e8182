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
