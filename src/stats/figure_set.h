#pragma once

#include "stats/figure.h"

#include <functional>
#include <memory>
#include <vector>

class WallClock;
struct ModuleDescriptor;

// Every module's figure, in the module table's order, made once for the
// panel's life with the readers they keep.
class FigureSet {
public:
    using ReaderMaker = std::function<std::unique_ptr<FigureReader>(const ModuleDescriptor&)>;

    // This machine's readers.
    explicit FigureSet(WallClock& clock);
    using ProcessListMaker = std::unique_ptr<ProcessListReader> (*)();

    // The readers `make` gives (stand-ins, in tests), as many as each
    // module's figure keeps, and the process lists `processes` gives.
    FigureSet(const ReaderMaker& make, WallClock& clock,
              ProcessListMaker processes = &make_process_list_reader);

    Figure& of(const ModuleDescriptor& module) const;
    // Where the figures get their process lists: what else reads the
    // processes reads them alike.
    ProcessListMaker process_lists() const { return processes; }

private:
    std::vector<std::unique_ptr<Figure>> figures_;
    ProcessListMaker processes;
};
