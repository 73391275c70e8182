#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The drive that holds Windows, as users name it, and its root directory,
// which the disk figure reads.
constexpr const char* SYSTEM_DRIVE = "C:";
std::string system_drive_root();

// A volume's space in bytes, as GetDiskFreeSpaceExW gives it.
struct DiskSpace {
    std::uint64_t available_to_caller = 0;
    std::uint64_t total = 0;
    std::uint64_t total_free = 0;
};

// The space of the volume that holds `path` (UTF-8), without asking the
// user to insert a disk into an empty drive; absent when the call fails or
// the volume has no size.
std::optional<DiskSpace> read_disk_space(const std::string& path);
