#pragma once

#include "platform/linux/file_reading.h"

#include <cstdint>
#include <optional>
#include <string>

// The one-value files of one entry of /sys/class/power_supply ("BAT0"),
// read through the open directory of that class.
class PowerSupplyFiles {
public:
    PowerSupplyFiles(ReadBuffer& buffer, int class_dir_fd)
        : buffer_(buffer)
        , class_dir_fd_(class_dir_fd)
    {
    }

    // The entry whose files the next readings read.
    void select(const std::string& entry) { entry_ = entry; }

    // The file's value without its line end; empty when it cannot be read.
    std::string text(const char* field);
    std::optional<std::int64_t> integer(const char* field);

private:
    std::optional<std::string_view> read(const char* field);

    ReadBuffer& buffer_;
    int class_dir_fd_;
    std::string entry_;
    std::string path_;
};
