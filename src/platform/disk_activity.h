#pragma once

#include "platform/user_text.h"
#include "platform/figure_reader.h"

#include <memory>
#include <string>
#include <vector>

// Why the disk activity figure shows none on a machine without a whole
// disk to count (inside a container, say).
constexpr const char* NO_DISK = QT_TRANSLATE_NOOP("Reason", "no disk found");

// One whole disk's traffic over the last reading's interval.
struct DiskRate {
    // As the system names the disk ("nvme0n1", "0 C:").
    std::string name;
    double read_per_second = 0.0;
    double written_per_second = 0.0;
    // The share of the interval in which the disk had requests in flight,
    // 0 to 100.
    double busy_percent = 0.0;
};

// The machine's disks since the previous reading. Each byte is counted
// once: only whole physical disks count, not their partitions nor the
// devices made of them (device-mapper, md, loop), which carry the same
// bytes again or none. A disk that comes or goes between two readings (a
// USB stick) is left out of that interval.
struct DiskActivity {
    // The disks measured over the interval, in the system's order; their
    // room is reused from reading to reading.
    std::vector<DiskRate> disks;
    // The interval the rates cover; 0 when this reading measured nothing
    // (the first, or one after a failure or a clock set back).
    double seconds = 0.0;
    // Why there is no figure at all, in a few words; empty when there is.
    std::string missing;
};

class DiskActivityReader : public FigureReader {
public:
    // The disks' rates since the previous call (the first since the reader
    // was made); refreshed in place by the next call.
    virtual const DiskActivity& read() = 0;
};

std::unique_ptr<DiskActivityReader> make_disk_activity_reader();
