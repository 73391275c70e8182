#include "platform/linux/interface_devices.h"

#include "platform/linux/procfs_parsers.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

const std::vector<bool>& InterfaceDevices::of(const NetCounters& counters)
{
    if (same_names(counters))
        return has_device_;
    std::vector<std::string> names;
    std::vector<bool> has_device;
    for (const InterfaceBytes& each : counters.interfaces) {
        const auto known = std::find(names_.begin(), names_.end(), each.name);
        const bool answer = known != names_.end()
            ? has_device_[static_cast<std::size_t>(known - names_.begin())]
            : look_up(each.name);
        names.push_back(each.name);
        has_device.push_back(answer);
    }
    names_ = std::move(names);
    has_device_ = std::move(has_device);
    return has_device_;
}

bool InterfaceDevices::same_names(const NetCounters& counters) const
{
    const std::vector<InterfaceBytes>& interfaces = counters.interfaces;
    if (interfaces.size() != names_.size())
        return false;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (interfaces[i].name != names_[i])
            return false;
    }
    return true;
}

bool InterfaceDevices::look_up(const std::string& name) const
{
    // The name comes from a file: it must not lead the path elsewhere.
    if (!procfs::is_path_component(name))
        return false;
    const std::string path = class_net_path_ + '/' + name + "/device";
    // The entry itself, a link to the device in /sys, counts even where
    // what it points to cannot be read.
    struct stat entry { };
    return ::fstatat(AT_FDCWD, path.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
}
