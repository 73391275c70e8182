#pragma once

#include "platform/system_stats.h"

#include <string_view>

// Gathers the loads of the GPUs read in one tick into a figure, which ends
// up holding the busiest one's load and name (the first of equals), or no
// value when none was read.
class BusiestGpu {
public:
    explicit BusiestGpu(SourcedFigure& figure)
        : figure_(figure)
    {
        figure_.value.reset();
    }

    void offer(double load, std::string_view source)
    {
        if (figure_.value && load <= *figure_.value)
            return;
        figure_.value = load;
        // Into the figure's own string, which keeps its room from tick to tick.
        figure_.source.assign(source.data(), source.size());
    }

    bool any() const { return figure_.value.has_value(); }

private:
    SourcedFigure& figure_;
};
