#pragma once

// The busy share of the processors, worked out the same way whatever the
// operating system: each reader only turns two of its own samples into the
// time that passed and the idle part of it.

#include <cstdint>
#include <optional>

// Processor time between two samples, summed over all processors, in the
// system's own unit, and the part of it spent idle.
struct CpuTimeStep {
    std::uint64_t elapsed = 0;
    std::uint64_t idle = 0;
};

// Busy share of a step, 0 to 100; 0 when no time passed.
double busy_share_percent(const CpuTimeStep& step);

// Keeps the sample that the next reading measures from. `Times` is a
// system's raw sample; `step_between(before, after)` turns two of them into
// a step.
template <typename Times>
class CpuBusyShare {
public:
    explicit CpuBusyShare(std::optional<Times> first)
        : last_(first)
    {
    }

    // The share since the previous sample. A failed reading gives 0 and keeps
    // the baseline; the first sample only becomes the baseline.
    double next(const std::optional<Times>& sample)
    {
        if (!sample)
            return 0.0;
        const double percent = last_ ? busy_share_percent(step_between(*last_, *sample)) : 0.0;
        last_ = sample;
        return percent;
    }

private:
    std::optional<Times> last_;
};
