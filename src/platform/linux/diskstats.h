#pragma once

// The counters of /proc/diskstats, read from its text alone.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace procfs {

// The kernel counts disk traffic in sectors of 512 bytes, whatever the
// disk's own block size.
constexpr std::uint64_t SECTOR_BYTES = 512;

// One block device's cumulative counters since boot.
struct DiskCounters {
    std::string name;
    std::uint64_t sectors_read = 0;
    std::uint64_t sectors_written = 0;
    // Milliseconds in which the device had requests in flight.
    std::uint64_t busy_ms = 0;
};

// Every device of /proc/diskstats, in the file's order, into `disks` (its
// room reused). A line that is cut short or holds no counts where they
// belong is left out: its device then counts in neither of the two
// readings that a rate is made of.
void parse_diskstats(std::string_view diskstats, std::vector<DiskCounters>& disks);

} // namespace procfs
