#include "platform/windows/system_disk.h"

#include "platform/windows/capacity.h"
#include "platform/windows/text_conversion.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <utility>

namespace {

// What users see for a volume without a label, as Explorer shows it.
constexpr const char* UNNAMED_VOLUME = "Local Disk";

class SystemVolumeCalls final : public VolumeCalls {
public:
    std::optional<DiskSpace> disk_space(const std::string& root) override
    {
        return read_disk_space(root);
    }

    std::optional<std::string> volume_label(const std::string& root) override
    {
        const std::optional<std::wstring> wide_root = win_text::utf8_to_wide(root);
        if (!wide_root || wide_root->empty())
            return std::nullopt;
        wchar_t label[MAX_PATH + 1] = {};
        if (!GetVolumeInformationW(wide_root->c_str(), label, MAX_PATH + 1, nullptr, nullptr,
                                   nullptr, nullptr, 0))
            return std::nullopt;
        label[MAX_PATH] = L'\0';
        return win_text::utf8_of(label);
    }
};

} // namespace

std::unique_ptr<VolumeCalls> make_system_volume_calls()
{
    return std::make_unique<SystemVolumeCalls>();
}

WindowsSystemDisk::WindowsSystemDisk(std::unique_ptr<VolumeCalls> calls)
    : calls_(std::move(calls))
{
}

std::optional<double> WindowsSystemDisk::read_percent()
{
    const std::optional<DiskSpace> space = read_disk_space(system_drive_root());
    if (!space)
        return std::nullopt;
    return win_stats::used_percent(space->total, space->total_free);
}

std::optional<VolumeDetails> WindowsSystemDisk::read_details()
{
    const std::string root = system_drive_root();
    // The space first: its call keeps Windows from asking for a disk, and
    // the label is asked only of a volume that answered.
    const std::optional<DiskSpace> space = calls_->disk_space(root);
    if (!space || space->total == 0)
        return std::nullopt;
    VolumeDetails volume;
    volume.name = calls_->volume_label(root).value_or(std::string());
    if (volume.name.empty())
        volume.name = UNNAMED_VOLUME;
    volume.mount = root;
    volume.used = win_stats::used_bytes(space->total, space->total_free);
    volume.free = space->available_to_caller;
    volume.total = space->total;
    return volume;
}

std::unique_ptr<SystemDiskReader> make_system_disk_reader()
{
    return std::make_unique<WindowsSystemDisk>(make_system_volume_calls());
}

const char* system_volume_name()
{
    return SYSTEM_DRIVE;
}
