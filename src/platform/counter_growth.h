#pragma once

#include <cstdint>

// A cumulative counter's rise between two readings. One that went back (a
// driver restarted, an interface came anew under the same name) has not
// risen yet.
constexpr std::uint64_t counter_growth(std::uint64_t before, std::uint64_t after)
{
    return after > before ? after - before : 0;
}
