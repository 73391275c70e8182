#pragma once

#include "platform/figure_reader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One logical processor's cumulative times since boot, in the system's own
// unit: all of its time and the part of it spent idle.
struct CoreTimes {
    std::uint64_t total = 0;
    std::uint64_t idle = 0;
};

// The run queue's averages over one, five and fifteen minutes.
struct LoadAverages {
    double one = 0.0;
    double five = 0.0;
    double fifteen = 0.0;
};

// The processors' load. Every reading returns at once.
class CpuLoadReader : public FigureReader {
public:
    // Busy share of all CPUs since the previous call (or since the reader
    // was made), 0 to 100; 0 when the system gives no times.
    virtual double read_percent() = 0;
    // Fills `cores` with each logical processor's times, in the system's
    // order, reusing its room; false when the system gives none.
    virtual bool read_cores(std::vector<CoreTimes>& cores) = 0;
    // Absent where the system keeps none (Windows).
    virtual std::optional<LoadAverages> read_load_averages() = 0;
};

std::unique_ptr<CpuLoadReader> make_cpu_load_reader();
