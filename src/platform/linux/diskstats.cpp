#include "platform/linux/diskstats.h"

#include "platform/linux/procfs_parsers.h"

#include <charconv>
#include <optional>

namespace procfs {

namespace {

// Fields after the device's name, in the kernel's order.
constexpr int SECTORS_READ = 2;
constexpr int SECTORS_WRITTEN = 6;
constexpr int BUSY_MS = 9;

std::optional<std::uint64_t> count_of(std::string_view word)
{
    std::uint64_t value = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The counts of one line after the name, into `disk`; false when one of
// those the figure needs is missing or no count.
bool take_counts(std::string_view rest, DiskCounters& disk)
{
    for (int field = 0; field <= BUSY_MS; ++field) {
        const std::optional<std::uint64_t> count = count_of(take_word(rest));
        if (!count)
            return false;
        if (field == SECTORS_READ)
            disk.sectors_read = *count;
        else if (field == SECTORS_WRITTEN)
            disk.sectors_written = *count;
        else if (field == BUSY_MS)
            disk.busy_ms = *count;
    }
    return true;
}

} // namespace

void parse_diskstats(std::string_view diskstats, std::vector<DiskCounters>& disks)
{
    std::size_t count = 0;
    while (!diskstats.empty()) {
        std::string_view line = take_line(diskstats);
        take_word(line); // major
        take_word(line); // minor
        const std::string_view name = take_word(line);
        if (name.empty())
            continue;
        if (count == disks.size())
            disks.emplace_back();
        DiskCounters& disk = disks[count];
        if (!take_counts(line, disk))
            continue;
        disk.name.assign(name.data(), name.size());
        ++count;
    }
    disks.resize(count);
}

} // namespace procfs
