#pragma once

#include <string>
#include <utility>
#include <vector>

// Which entries of a /sys directory (/sys/class/net, /sys/block) have a
// device behind them: a `device` entry in their own directory there.
// Looked up again only when the list of names changes; an entry keeps its
// answer while it stays.
class DeviceLinks {
public:
    explicit DeviceLinks(std::string dir_path)
        : dir_path_(std::move(dir_path))
    {
    }

    // One answer for each of `entries` (anything with a `name`), in its
    // order.
    template <class Entry>
    const std::vector<bool>& of(const std::vector<Entry>& entries)
    {
        if (!same_names(entries)) {
            std::vector<std::string> names;
            names.reserve(entries.size());
            for (const Entry& each : entries)
                names.push_back(each.name);
            renew(std::move(names));
        }
        return has_device_;
    }

private:
    template <class Entry>
    bool same_names(const std::vector<Entry>& entries) const
    {
        if (entries.size() != names_.size())
            return false;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (entries[i].name != names_[i])
                return false;
        }
        return true;
    }

    void renew(std::vector<std::string> names);
    bool look_up(const std::string& name) const;

    std::string dir_path_;
    std::vector<std::string> names_;
    std::vector<bool> has_device_;
};
