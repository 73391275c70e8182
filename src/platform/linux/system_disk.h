#pragma once

#include "platform/linux/file_reading.h"
#include "platform/system_disk.h"

#include <string>

// The space in use on the volume of a root directory, through statvfs,
// named by the mount at "/" in /proc/self/mountinfo under that root.
class LinuxSystemDisk final : public SystemDiskReader {
public:
    explicit LinuxSystemDisk(std::string root = "/");

    std::optional<double> read_percent() override;
    std::optional<VolumeDetails> read_details() override;

private:
    std::string root_;
    ReadBuffer buffer_;
};
