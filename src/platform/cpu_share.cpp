#include "platform/cpu_share.h"

double busy_share_percent(const CpuTimeStep& step)
{
    if (step.elapsed == 0)
        return 0.0;
    // The idle part is never more than all of it, but a system that counts
    // the two apart could say so; the share stays within 0..100.
    const std::uint64_t busy = step.elapsed > step.idle ? step.elapsed - step.idle : 0;
    return static_cast<double>(busy) / static_cast<double>(step.elapsed) * 100.0;
}
