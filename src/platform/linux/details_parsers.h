#pragma once

// Pure readers of the Linux text behind the details of the figures:
// /proc/stat's lines per processor, /proc/loadavg, /proc/meminfo's swap,
// /proc/self/mountinfo and the batteries of /sys/class/power_supply.
// Nothing here touches a file.

#include "platform/linux/procfs_parsers.h"
#include "platform/battery.h"
#include "platform/cpu_load.h"
#include "platform/memory_use.h"
#include "platform/system_disk.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace details {

// The "cpuN" lines of /proc/stat, in the file's order, into `cores`
// (its room reused), each counted as the CPU figure counts the "cpu"
// line. False, with `cores` emptied, when there is none or one cannot be
// read: a core left out would give the others' numbers to the wrong ones.
bool parse_core_times(std::string_view stat, std::vector<CoreTimes>& cores);

// The three averages at the start of /proc/loadavg; absent unless all
// three are numbers of zero or more.
std::optional<LoadAverages> parse_loadavg(std::string_view loadavg);

// RAM in use as the memory figure counts it, and swap, in bytes, from
// /proc/meminfo; absent when RAM's total or what is available is unknown.
// Swap without its fields counts as none.
std::optional<MemoryDetails> memory_details(std::string_view meminfo);

// A field of /proc/self/mountinfo with its octal escapes ("\040" for a
// blank) turned back into their bytes; a backslash starting no escape
// stays as it is.
std::string decode_mount_field(std::string_view field);

// The mount source (the device) of the last mount at "/" in the text of
// /proc/self/mountinfo: the one on top. Absent when none is there.
std::optional<std::string> root_mount_source(std::string_view mountinfo);

// The sizes of a volume from statvfs's counts, in bytes: used as the disk
// figure counts it, free as unprivileged users can have it. Absent when
// the volume has no room at all or the sizes do not fit in 64 bits.
std::optional<VolumeDetails> volume_sizes(std::uint64_t blocks, std::uint64_t free_blocks,
                                          std::uint64_t available_blocks,
                                          std::uint64_t fragment_size);

// The state a battery's "status" file names.
BatteryState battery_state(std::string_view status);

// The machine's batteries added together (power supplies of type
// "Battery" that are not a peripheral's), in watt-hours and watts, or in
// ampere-hours and amperes when every battery gives charge only. Where
// the two kinds mix, charge is turned into energy by the battery's
// voltage; one without a voltage, or without contents at all, is left
// out. Absent when no battery is left.
std::optional<BatteryDetails>
combine_battery_details(const std::vector<procfs::PowerSupply>& supplies);

} // namespace details
