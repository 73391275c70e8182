#pragma once

#include "platform/sourced_figure.h"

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

// The loads offered as candidates, the busiest chosen by the GPU figure's
// own rule.
class GpuCandidates final : public GpuLoads {
public:
    explicit GpuCandidates(Candidates& candidates)
        : candidates_(candidates)
        , busiest_(busiest_figure_)
    {
        candidates_.all.clear();
        candidates_.chosen.reset();
    }

    void offer(double load, std::string_view source) override
    {
        if (!has_room())
            return;
        const bool busiest = busiest_.take(load, source);
        candidates_.all.push_back({std::string(source), load});
        if (busiest)
            candidates_.chosen = candidates_.all.size() - 1;
    }

    void unread(std::string_view source) override
    {
        if (has_room())
            candidates_.all.push_back({std::string(source), std::nullopt});
    }

private:
    bool has_room() const { return candidates_.all.size() < Candidates::MAX_LISTED; }

    Candidates& candidates_;
    SourcedFigure busiest_figure_;
    BusiestGpu busiest_;
};
