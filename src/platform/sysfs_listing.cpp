#include "platform/sysfs_listing.h"

#include "platform/sensor_parsers.h"
#include "platform/stats_linux.h"

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <fcntl.h>

namespace {

// One-value sysfs files hold a few bytes; a page is all the kernel writes.
constexpr std::size_t SMALL_FILE_LIMIT = 4096;

// Every name in the directory but "." and "..", as the file system lists them.
template <typename Visit>
void for_each_entry(const std::string& dir, Visit visit)
{
    const DirHandle listing(::opendir(dir.c_str()));
    if (!listing)
        return;
    // readdir signals the end and an error alike; either way the entries
    // listed so far are all there is to go on.
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            visit(name);
    }
}

} // namespace

std::vector<NumberedEntry> numbered_entries(const std::string& dir, std::string_view prefix,
                                            std::string_view suffix)
{
    std::vector<NumberedEntry> entries;
    for_each_entry(dir, [&](std::string_view name) {
        if (const auto number = sensors::entry_number(name, prefix, suffix))
            entries.push_back({*number, std::string(name)});
    });
    std::sort(entries.begin(), entries.end(),
              [](const NumberedEntry& a, const NumberedEntry& b) { return a.number < b.number; });
    return entries;
}

std::vector<std::string> entries_named(const std::string& dir, bool (*keep)(std::string_view))
{
    std::vector<std::string> names;
    for_each_entry(dir, [&](std::string_view name) {
        if (keep(name))
            names.emplace_back(name);
    });
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string_view> read_small_file(ReadBuffer& buffer, const std::string& path)
{
    return buffer.read_at(AT_FDCWD, path.c_str(), SMALL_FILE_LIMIT);
}
