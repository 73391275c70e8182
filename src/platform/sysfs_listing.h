#pragma once

// Looking through /sys directories for the devices and sensors a reading
// chooses from. Only the search uses these, never a tick's reading.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ReadBuffer;

// A directory entry named prefix + number + suffix ("hwmon3", "temp2_input").
struct NumberedEntry {
    unsigned number = 0;
    std::string name;
};

// The entries of `dir` named prefix + N + suffix, by N (so that "hwmon10"
// comes after "hwmon9"); empty when the directory cannot be listed.
std::vector<NumberedEntry> numbered_entries(const std::string& dir, std::string_view prefix,
                                            std::string_view suffix = {});

// The names of the entries of `dir` that `keep` accepts, in name order.
std::vector<std::string> entries_named(const std::string& dir, bool (*keep)(std::string_view));

// The text of the small file at `path`, valid until the buffer's next read;
// absent when it cannot be read.
std::optional<std::string_view> read_small_file(ReadBuffer& buffer, const std::string& path);
