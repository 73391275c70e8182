#include "platform/linux/dir_listing.h"

#include "platform/linux/sensor_parsers.h"

#include <algorithm>

namespace {

// Every name in the listing but "." and "..", as the file system lists
// them. readdir signals the end and an error alike; either way the entries
// listed so far are all there is to go on.
template <typename Visit>
void for_each_entry(DIR* listing, Visit visit)
{
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            visit(name);
    }
}

template <typename Visit>
void for_each_entry(const std::string& dir, Visit visit)
{
    const DirHandle listing(::opendir(dir.c_str()));
    if (listing)
        for_each_entry(listing.get(), visit);
}

} // namespace

void DirCloser::operator()(DIR* dir) const
{
    // Nothing is lost when closing a directory listing fails.
    static_cast<void>(::closedir(dir));
}

std::vector<std::string> sorted_entry_names(DIR* dir)
{
    std::vector<std::string> names;
    for_each_entry(dir, [&](std::string_view name) {
        if (name.front() != '.')
            names.emplace_back(name);
    });
    std::sort(names.begin(), names.end());
    return names;
}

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
