#pragma once

#include "platform/disk_activity.h"
#include "platform/linux/device_links.h"
#include "platform/linux/diskstats.h"
#include "platform/linux/file_reading.h"
#include "platform/wall_clock.h"

#include <string>
#include <vector>

// The disks' traffic from /proc/diskstats under a root directory, of the
// devices that /sys/block there shows to be disks: those with a `device`
// link. Partitions are not in /sys/block; loop, ram, zram, device-mapper
// and md devices have no such link.
class LinuxDiskActivity final : public DiskActivityReader {
public:
    // Takes the first sample, which the first reading measures from.
    LinuxDiskActivity(const std::string& root, WallClock& clock);

    const DiskActivity& read() override;

private:
    // Every device's counters now into `sample_`; false when the file
    // cannot be read.
    bool take_sample();
    void measure(const std::vector<bool>& is_disk, double seconds);

    ReadBuffer buffer_;
    TickFile diskstats_file_;
    DeviceLinks block_devices_;
    WallClock& clock_;
    std::vector<procfs::DiskCounters> sample_;
    // The last good sample, and when it was taken.
    std::vector<procfs::DiskCounters> baseline_;
    bool has_baseline_ = false;
    double baseline_time_ = 0.0;
    DiskActivity activity_;
};
