#pragma once

#include "platform/system_disk.h"
#include "platform/windows/disk_space.h"

#include <memory>
#include <optional>
#include <string>

// The system calls behind the system drive's figure and card, so that
// tests can answer them.
class VolumeCalls {
public:
    virtual ~VolumeCalls() = default;
    // The disk figure's reading of the volume that holds `root` (UTF-8).
    virtual std::optional<DiskSpace> disk_space(const std::string& root) = 0;
    // GetVolumeInformationW's volume label, in UTF-8.
    virtual std::optional<std::string> volume_label(const std::string& root) = 0;
};

std::unique_ptr<VolumeCalls> make_system_volume_calls();

// The system drive, C:.
class WindowsSystemDisk final : public SystemDiskReader {
public:
    explicit WindowsSystemDisk(std::unique_ptr<VolumeCalls> calls);

    std::optional<double> read_percent() override;
    // Named by its label.
    std::optional<VolumeDetails> read_details() override;

private:
    std::unique_ptr<VolumeCalls> calls_;
};
