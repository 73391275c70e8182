#include "platform/linux/system_disk.h"

#include "platform/linux/details_parsers.h"
#include "platform/linux/procfs_parsers.h"

#include <memory>
#include <utility>

#include <sys/statvfs.h>

namespace {

// More mounts than any machine has.
constexpr std::size_t MOUNTINFO_LIMIT = std::size_t{4} * 1024 * 1024;

} // namespace

LinuxSystemDisk::LinuxSystemDisk(std::string root)
    : root_(std::move(root))
{
}

std::optional<double> LinuxSystemDisk::read_percent()
{
    struct statvfs volume { };
    if (::statvfs(root_.c_str(), &volume) != 0)
        return std::nullopt;
    return procfs::disk_used_percent(volume.f_blocks, volume.f_bfree, volume.f_bavail);
}

std::optional<VolumeDetails> LinuxSystemDisk::read_details()
{
    struct statvfs counts { };
    if (::statvfs(root_.c_str(), &counts) != 0)
        return std::nullopt;
    auto volume =
        details::volume_sizes(counts.f_blocks, counts.f_bfree, counts.f_bavail, counts.f_frsize);
    if (!volume)
        return std::nullopt;
    // Without the mount table the sizes still stand, unnamed.
    const auto mountinfo =
        buffer_.read_path(path_under(root_, "proc/self/mountinfo"), MOUNTINFO_LIMIT);
    if (mountinfo)
        volume->name = details::root_mount_source(*mountinfo).value_or(std::string());
    volume->mount = "/";
    return volume;
}

std::unique_ptr<SystemDiskReader> make_system_disk_reader()
{
    return std::make_unique<LinuxSystemDisk>("/");
}

const char* system_volume_name()
{
    return "/";
}
