#pragma once

// The per-process files of /proc: /proc/<pid>/stat, statm and cmdline.

#include <cstdint>
#include <optional>
#include <string_view>

namespace procfs {

// What /proc/<pid>/stat tells of a process, in clock ticks.
struct ProcessStat {
    // The kernel's short name, up to 15 bytes; any bytes but NUL, spaces,
    // parentheses and newlines included.
    std::string_view comm;
    std::uint64_t cpu_ticks = 0;
    std::uint64_t start_ticks = 0;
};

// Absent when the text is not one process's stat line. The name runs from
// the first "(" to the last ")", so that a name holding ") " still parses.
std::optional<ProcessStat> parse_process_stat(std::string_view text);

// The resident pages of /proc/<pid>/statm (its second field).
std::optional<std::uint64_t> parse_statm_resident(std::string_view text);

// The base name of the first argument of /proc/<pid>/cmdline; empty for a
// kernel thread or a process whose arguments are gone.
std::string_view program_of_cmdline(std::string_view text);

} // namespace procfs
