#pragma once

#include "platform/cpu_load.h"

#include <vector>

// Each logical processor's load between two readings of its own, apart
// from the CPU figure of the row, whose interval is the tick's.
class CoreLoads {
public:
    // Forgets the last reading: the next one only becomes the baseline.
    void restart();
    // Reads the cores and fills `loads` with each one's busy share since the
    // last reading, 0 to 100; a core without a baseline (the first reading,
    // a core that came) gets NaN. False when the system gave no times.
    bool next(CpuLoadReader& reader, std::vector<double>& loads);

private:
    std::vector<CoreTimes> last_;
    std::vector<CoreTimes> now_;
};
