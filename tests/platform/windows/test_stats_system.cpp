// The Windows statistics facility against the running system (Wine's, in
// the test run). Only readings: no socket is opened, and the one directory
// made lives in the temporary directory.

#include "platform/windows/disk_space.h"
#include "platform/windows/machine_readers.h"
#include "platform/windows/capacity.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

bool is_percent(double value)
{
    return value >= 0.0 && value <= 100.0;
}

// Spins for a while so that the system has busy time to report.
void keep_a_processor_busy(ULONGLONG milliseconds)
{
    volatile unsigned long long sink = 0;
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (GetTickCount64() < end)
        for (int i = 0; i < 100000; ++i)
            sink = sink + static_cast<unsigned long long>(i);
}

void cpu_reading(WindowsMachineStats& stats)
{
    keep_a_processor_busy(300);
    const double busy = stats.cpu_percent();
    QVERIFY(is_percent(busy));
    QVERIFY(busy > 0.0);
    keep_a_processor_busy(50);
    QVERIFY(is_percent(stats.cpu_percent()));
}

// The system's own whole-percent load is the same figure, rounded.
void memory_reading(WindowsMachineStats& stats)
{
    const double used = stats.memory_percent();
    QVERIFY(used > 0.0 && used <= 100.0);
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    QVERIFY(GlobalMemoryStatusEx(&status));
    QVERIFY(std::fabs(used - status.dwMemoryLoad) <= 2.0);
}

// The share in use of the volume that holds `path`, as the disk figure
// works it out for the system drive.
std::optional<double> used_share(const std::string& path)
{
    const std::optional<DiskSpace> space = read_disk_space(path);
    if (!space)
        return std::nullopt;
    return win_stats::used_percent(space->total, space->total_free);
}

void system_drive(WindowsMachineStats& stats)
{
    const std::optional<double> backslash = stats.system_disk_percent();
    const std::optional<double> slashes = used_share("C://");
    QVERIFY(backslash && is_percent(*backslash));
    QVERIFY(slashes && is_percent(*slashes));
    if (backslash && slashes)
        QVERIFY(std::fabs(*backslash - *slashes) < 1.0);
}

// A drive letter that this system does not have, or 0 when all are taken.
char unused_drive_letter()
{
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Y'; letter >= 'D'; --letter)
        if ((drives & (1UL << (letter - 'A'))) == 0)
            return letter;
    return 0;
}

void paths_that_hold_no_volume(WindowsMachineStats&)
{
    const char letter = unused_drive_letter();
    QVERIFY(letter != 0);
    if (letter != 0)
        QVERIFY(!used_share(std::string(1, letter) + ":\\"));
    QVERIFY(!used_share(""));
    QVERIFY(!used_share("C:\\\xff"));
    QVERIFY(!used_share(std::string("C:\\\0", 4)));
}

std::string to_utf8(const std::wstring& wide)
{
    const int length = static_cast<int>(wide.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(needed), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), needed, nullptr,
                            nullptr) != needed)
        return std::string();
    return text;
}

// A path given in UTF-8 is read as such, not in the ANSI code page.
void path_outside_ascii(WindowsMachineStats&)
{
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD temp_length = GetTempPathW(MAX_PATH + 1, temp);
    QVERIFY(temp_length > 0 && temp_length <= MAX_PATH);
    if (temp_length == 0 || temp_length > MAX_PATH)
        return;
    const std::wstring directory =
        std::wstring(temp) + L"korvel-K\u00e4se-\u65e5-" + std::to_wstring(GetCurrentProcessId());
    const bool made = CreateDirectoryW(directory.c_str(), nullptr) != FALSE;
    QVERIFY(made);
    if (!made)
        return;
    const std::optional<double> used = used_share(to_utf8(directory));
    QVERIFY(used && is_percent(*used));
    QVERIFY(RemoveDirectoryW(directory.c_str()) != FALSE);
}

// Each interface's counts, named, only grow from one reading to the next.
void network_counters_only_grow(WindowsMachineStats& stats)
{
    NetCounters first;
    NetCounters second;
    QVERIFY(stats.net_counters(first));
    Sleep(50);
    QVERIFY(stats.net_counters(second));
    for (const InterfaceBytes& now : second.interfaces) {
        QVERIFY(!now.name.empty());
        for (const InterfaceBytes& before : first.interfaces) {
            if (before.name == now.name)
                QVERIFY(now.received >= before.received && now.sent >= before.sent);
        }
    }
}

void battery_reading(WindowsMachineStats& stats)
{
    const std::optional<BatteryReading> battery = stats.battery();
    if (battery) {
        QVERIFY(is_percent(battery->percent));
        QVERIFY(battery->percent == std::floor(battery->percent));
    }
}

} // namespace

class TestWindowsStatsSystem : public QObject {
    Q_OBJECT

    WindowsMachineStats stats;

private slots:
    void cpu_reading() { ::cpu_reading(stats); }
    void memory_reading() { ::memory_reading(stats); }
    void system_drive() { ::system_drive(stats); }
    void paths_that_hold_no_volume() { ::paths_that_hold_no_volume(stats); }
    void path_outside_ascii() { ::path_outside_ascii(stats); }
    void network_counters_only_grow() { ::network_counters_only_grow(stats); }
    void battery_reading() { ::battery_reading(stats); }
};

QTEST_APPLESS_MAIN(TestWindowsStatsSystem)
#include "test_stats_system.moc"
