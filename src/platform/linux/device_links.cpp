#include "platform/linux/device_links.h"

#include "platform/linux/procfs_parsers.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

void DeviceLinks::renew(std::vector<std::string> names)
{
    std::vector<bool> has_device;
    has_device.reserve(names.size());
    for (const std::string& name : names) {
        const auto known = std::find(names_.begin(), names_.end(), name);
        has_device.push_back(known != names_.end()
                                 ? has_device_[static_cast<std::size_t>(known - names_.begin())]
                                 : look_up(name));
    }
    names_ = std::move(names);
    has_device_ = std::move(has_device);
}

bool DeviceLinks::look_up(const std::string& name) const
{
    // The name comes from a file: it must not lead the path elsewhere.
    if (!procfs::is_path_component(name))
        return false;
    const std::string path = dir_path_ + '/' + name + "/device";
    // The entry itself, a link to the device in /sys, counts even where
    // what it points to cannot be read.
    struct stat entry { };
    return ::fstatat(AT_FDCWD, path.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
}
