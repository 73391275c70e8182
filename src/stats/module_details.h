#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class FigureSet;
struct ModuleDescriptor;

// One program of a card's list: its name, made safe to show, and its
// figure ("12.5%", "1.2 GiB").
struct ProgramLine {
    QString name;
    QString figure;
};

// What a details card shows of a module besides its history.
struct ModuleDetails {
    QStringList lines;
    // The CPU's only: each logical core's load, 0 to 100, NaN where it is
    // not measured yet.
    std::vector<double> core_loads;
    // The CPU's and the RAM's: the programs that use the most of it.
    std::vector<ProgramLine> programs;
    // The figure's last alerts, newest first, as its card lists them.
    QStringList alerts;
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
