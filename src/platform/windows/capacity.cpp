#include "platform/windows/capacity.h"

namespace win_stats {

std::uint64_t used_bytes(std::uint64_t total, std::uint64_t available)
{
    return available < total ? total - available : 0;
}

double used_percent(std::uint64_t total, std::uint64_t available)
{
    if (total == 0)
        return 0.0;
    return 100.0 * static_cast<double>(used_bytes(total, available)) / static_cast<double>(total);
}

} // namespace win_stats
