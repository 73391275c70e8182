#pragma once

#include "platform/system_stats.h"

#include <string_view>

// Takes the load of each GPU as a reading of them goes along.
class GpuLoads {
public:
    virtual void offer(double load, std::string_view source) = 0;
    // A GPU whose load could not be read.
    virtual void unread(std::string_view source) = 0;

protected:
    GpuLoads() = default;
    GpuLoads(const GpuLoads&) = default;
    GpuLoads& operator=(const GpuLoads&) = default;
    ~GpuLoads() = default;
};

// Gathers the loads of the GPUs read in one tick into a figure, which ends
// up holding the busiest one's load and name (the first of equals), or no
// value when none was read.
class BusiestGpu final : public GpuLoads {
public:
    explicit BusiestGpu(SourcedFigure& figure)
        : figure_(figure)
    {
        figure_.value.reset();
    }

    void offer(double load, std::string_view source) override
    {
        static_cast<void>(take(load, source));
    }
    void unread(std::string_view /*source*/) override { }

    // Offers a load; true when it is the busiest so far.
    bool take(double load, std::string_view source)
    {
        if (figure_.value && load <= *figure_.value)
            return false;
        figure_.value = load;
        // Into the figure's own string, which keeps its room from tick to tick.
        figure_.source.assign(source.data(), source.size());
        return true;
    }

    bool any() const { return figure_.value.has_value(); }

private:
    SourcedFigure& figure_;
};
