#pragma once

#include <cstdint>

namespace win_stats {

// The part of a capacity in use; 0 when more than all of it is available.
std::uint64_t used_bytes(std::uint64_t total, std::uint64_t available);

// Share of a capacity in use, 0 to 100; 0 for an empty capacity.
double used_percent(std::uint64_t total, std::uint64_t available);

} // namespace win_stats
