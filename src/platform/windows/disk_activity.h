#pragma once

// Each whole disk's traffic on Windows without any driver: the PhysicalDisk
// performance counters, which any user may read. Each of their instances is
// one physical disk, named by its number and its volumes ("0 C:"); the
// instance _Total sums them and is no disk.

#include "platform/disk_activity.h"
#include "platform/search_pacing.h"
#include "platform/wall_clock.h"
#include "platform/windows/pdh_calls.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The disks' read and write rates and busy shares, as PDH computes them
// between the query's last two collects.
class WindowsDiskActivity final : public DiskActivityReader {
public:
    // The English paths: PDH finds the counters by them on a Windows in any
    // language, where the local names are translated.
    static constexpr const wchar_t* READ_PATH = L"\\PhysicalDisk(*)\\Disk Read Bytes/sec";
    static constexpr const wchar_t* WRITE_PATH = L"\\PhysicalDisk(*)\\Disk Write Bytes/sec";
    static constexpr const wchar_t* IDLE_PATH = L"\\PhysicalDisk(*)\\% Idle Time";

    // Opens the query and collects once, so that the first reading already
    // has an interval to measure.
    WindowsDiskActivity(std::unique_ptr<PdhCalls> calls, WallClock& clock);
    ~WindowsDiskActivity() override;
    WindowsDiskActivity(const WindowsDiskActivity&) = delete;
    WindowsDiskActivity& operator=(const WindowsDiskActivity&) = delete;

    // A read that fails closes the query; the next reading opens it again
    // and collects its first values, measuring nothing yet.
    const DiskActivity& read() override;

private:
    // One counter's instances at the last collect; the array's room is kept
    // from reading to reading, and PDH puts the names after the items.
    struct CounterArray {
        PDH_HCOUNTER counter = nullptr;
        std::vector<PDH_FMT_COUNTERVALUE_ITEM_W> items;
        DWORD count = 0;
    };
    enum Kind { READ, WRITE, IDLE, KINDS };

    bool open();
    void close();
    bool collect();
    bool measure();
    bool fetch(CounterArray& array);
    bool fetch_all();
    void match_disks();
    bool fill_disk(const PDH_FMT_COUNTERVALUE_ITEM_W& read, std::size_t used);
    void show_nothing(const char* missing);

    std::unique_ptr<PdhCalls> calls_;
    WallClock& clock_;
    PDH_HQUERY query_ = nullptr;
    std::array<CounterArray, KINDS> arrays_;
    // When the query last collected, by the clock.
    double collected_at_ = 0.0;
    SearchPacing pacing_;
    DiskActivity activity_;
};
