#pragma once

#include <QStringList>

#include <vector>

class FigureSet;
struct ModuleDescriptor;

// What a details card shows of a module besides its history.
struct ModuleDetails {
    QStringList lines;
    // The CPU's only: each logical core's load, 0 to 100, NaN where it is
    // not measured yet.
    std::vector<double> core_loads;
};

// Reads what stands behind one module's figure, while its card is open:
// once when it opens and once a tick after that.
class DetailsReader {
public:
    explicit DetailsReader(FigureSet& figures);

    // A card opens: the readings that measure between two calls (each
    // core's load, the battery's smoothed rate) start afresh.
    void start();
    void read(const ModuleDescriptor& module, ModuleDetails& details);

private:
    FigureSet& figures;
};
