#include "platform/linux/disk_activity.h"

#include "platform/counter_growth.h"
#include "platform/user_text.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr std::size_t DISKSTATS_LIMIT = std::size_t{4} * 1024 * 1024;
constexpr const char* UNREADABLE = QT_TRANSLATE_NOOP("Reason", "disk counters cannot be read");

// The disk named `name` in `disks`, looked for first at `hint`, where it
// stands while the list keeps its order.
const procfs::DiskCounters* find_disk(const std::vector<procfs::DiskCounters>& disks,
                                      const std::string& name, std::size_t hint)
{
    if (hint < disks.size() && disks[hint].name == name)
        return &disks[hint];
    for (const procfs::DiskCounters& each : disks) {
        if (each.name == name)
            return &each;
    }
    return nullptr;
}

double per_second(std::uint64_t before, std::uint64_t after, double seconds)
{
    return static_cast<double>(counter_growth(before, after)) / seconds;
}

} // namespace

LinuxDiskActivity::LinuxDiskActivity(const std::string& root, WallClock& clock)
    : diskstats_file_(path_under(root, "proc/diskstats"))
    , block_devices_(path_under(root, "sys/block"))
    , clock_(clock)
{
    read();
}

bool LinuxDiskActivity::take_sample()
{
    const auto text = diskstats_file_.read(buffer_, DISKSTATS_LIMIT);
    if (!text)
        return false;
    procfs::parse_diskstats(*text, sample_);
    return true;
}

const DiskActivity& LinuxDiskActivity::read()
{
    const double now = clock_.now();
    activity_.seconds = 0.0;
    // A failed read keeps the last good sample and its time, so the next
    // good one measures from them.
    if (!take_sample()) {
        activity_.disks.clear();
        activity_.missing = UNREADABLE;
        return activity_;
    }
    const std::vector<bool>& is_disk = block_devices_.of(sample_);
    const bool any_disk = std::find(is_disk.begin(), is_disk.end(), true) != is_disk.end();
    activity_.missing = any_disk ? "" : NO_DISK;
    const double seconds = now - baseline_time_;
    if (has_baseline_ && seconds > 0)
        measure(is_disk, seconds);
    else
        activity_.disks.clear();
    std::swap(sample_, baseline_);
    has_baseline_ = true;
    baseline_time_ = now;
    return activity_;
}

// The rates of the disks present in both the baseline and the new sample.
// A device keeps its name, and with it whether it is a disk, in both.
void LinuxDiskActivity::measure(const std::vector<bool>& is_disk, double seconds)
{
    std::vector<DiskRate>& disks = activity_.disks;
    std::size_t count = 0;
    for (std::size_t i = 0; i < sample_.size() && i < is_disk.size(); ++i) {
        const procfs::DiskCounters& now = sample_[i];
        const procfs::DiskCounters* before =
            is_disk[i] ? find_disk(baseline_, now.name, i) : nullptr;
        if (!before)
            continue;
        if (count == disks.size())
            disks.emplace_back();
        DiskRate& rate = disks[count++];
        if (rate.name != now.name)
            rate.name.assign(now.name);
        rate.read_per_second =
            per_second(before->sectors_read, now.sectors_read, seconds) * procfs::SECTOR_BYTES;
        rate.written_per_second =
            per_second(before->sectors_written, now.sectors_written, seconds) *
            procfs::SECTOR_BYTES;
        rate.busy_percent =
            std::clamp(per_second(before->busy_ms, now.busy_ms, seconds) / 10.0, 0.0, 100.0);
    }
    disks.resize(count);
    activity_.seconds = seconds;
}

std::unique_ptr<DiskActivityReader> make_disk_activity_reader()
{
    static SystemWallClock clock;
    return std::make_unique<LinuxDiskActivity>("/", clock);
}
