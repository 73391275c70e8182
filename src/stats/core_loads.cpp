#include "stats/core_loads.h"

#include "platform/cpu_share.h"

#include <limits>
#include <utility>

namespace {

// A step between two readings of one core; counters that went back (a core
// brought back online) give no time at all.
CpuTimeStep step_of(const CoreTimes& before, const CoreTimes& after)
{
    if (after.total < before.total || after.idle < before.idle)
        return CpuTimeStep{};
    return CpuTimeStep{after.total - before.total, after.idle - before.idle};
}

} // namespace

void CoreLoads::restart()
{
    last_.clear();
}

bool CoreLoads::next(CpuLoadReader& reader, std::vector<double>& loads)
{
    loads.clear();
    if (!reader.read_cores(now_) || now_.empty())
        return false;
    for (std::size_t i = 0; i < now_.size(); ++i) {
        if (i >= last_.size()) {
            loads.push_back(std::numeric_limits<double>::quiet_NaN());
            continue;
        }
        const CpuTimeStep step = step_of(last_[i], now_[i]);
        loads.push_back(step.elapsed == 0 ? std::numeric_limits<double>::quiet_NaN()
                                          : busy_share_percent(step));
    }
    std::swap(last_, now_);
    return true;
}
