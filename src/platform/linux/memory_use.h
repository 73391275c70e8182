#pragma once

#include "platform/linux/file_reading.h"
#include "platform/memory_use.h"

#include <string>

// The memory in use from /proc/meminfo under a root directory.
class LinuxMemory final : public MemoryReader {
public:
    explicit LinuxMemory(std::string root = "/");

    double read_percent() override;
    // RAM, and swap behind it.
    std::optional<MemoryDetails> read_details() override;

private:
    std::string root_;
    ReadBuffer buffer_;
    TickFile meminfo_file_;
};
