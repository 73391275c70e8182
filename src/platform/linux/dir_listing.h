#pragma once

// Listing the directories of /sys for the devices and sensors a reading
// chooses from.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>

struct DirCloser {
    void operator()(DIR* dir) const;
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// The names of the open listing's entries from where it stands, but "."
// and ".." and hidden ones, in name order, so that "the first battery" does
// not depend on the order the file system lists them in.
std::vector<std::string> sorted_entry_names(DIR* dir);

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
