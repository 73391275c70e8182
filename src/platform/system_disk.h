#pragma once

#include "platform/figure_reader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The volume that holds the system, in bytes. `name` is how users know it:
// its label or device ("Windows", "/dev/nvme0n1p2"); `mount` where it is
// reached ("C:\\", "/").
struct VolumeDetails {
    std::string name;
    std::string mount;
    std::uint64_t used = 0;
    std::uint64_t free = 0;
    std::uint64_t total = 0;
};

// The space in use on the system's own volume: the one holding the root
// directory, or Windows' system drive. Every reading returns at once.
class SystemDiskReader : public FigureReader {
public:
    // Share of the volume in use, 0 to 100; absent when the system gives
    // none (a count of 0 would read as an empty disk).
    virtual std::optional<double> read_percent() = 0;
    virtual std::optional<VolumeDetails> read_details() = 0;
};

std::unique_ptr<SystemDiskReader> make_system_disk_reader();

// How users of this operating system name the volume that the disk figure
// measures: "C:" on Windows, "/" elsewhere.
const char* system_volume_name();
