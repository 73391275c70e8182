// The Windows statistics facility against the running system (Wine's, in
// the test run). Only readings: no socket is opened, and the one directory
// made lives in the temporary directory.

#include "check.h"
#include "platform/stats_windows.h"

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

void cpu_reading(WindowsSystemStats& stats)
{
    keep_a_processor_busy(300);
    const double busy = stats.cpu_percent();
    CHECK(is_percent(busy));
    CHECK(busy > 0.0);
    keep_a_processor_busy(50);
    CHECK(is_percent(stats.cpu_percent()));
}

// The system's own whole-percent load is the same figure, rounded.
void memory_reading(WindowsSystemStats& stats)
{
    const double used = stats.memory_percent();
    CHECK(used > 0.0 && used <= 100.0);
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    CHECK(GlobalMemoryStatusEx(&status));
    CHECK(std::fabs(used - status.dwMemoryLoad) <= 2.0);
}

void system_drive(WindowsSystemStats& stats)
{
    const std::optional<double> backslash = stats.system_disk_percent();
    const std::optional<double> slashes = stats.disk_percent("C://");
    CHECK(backslash && is_percent(*backslash));
    CHECK(slashes && is_percent(*slashes));
    if (backslash && slashes)
        CHECK(std::fabs(*backslash - *slashes) < 1.0);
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

void paths_that_hold_no_volume(WindowsSystemStats& stats)
{
    const char letter = unused_drive_letter();
    CHECK(letter != 0);
    if (letter != 0)
        CHECK(!stats.disk_percent(std::string(1, letter) + ":\\"));
    CHECK(!stats.disk_percent(""));
    CHECK(!stats.disk_percent("C:\\\xff"));
    CHECK(!stats.disk_percent(std::string("C:\\\0", 4)));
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
void path_outside_ascii(WindowsSystemStats& stats)
{
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD temp_length = GetTempPathW(MAX_PATH + 1, temp);
    CHECK(temp_length > 0 && temp_length <= MAX_PATH);
    if (temp_length == 0 || temp_length > MAX_PATH)
        return;
    const std::wstring directory =
        std::wstring(temp) + L"korvel-K\u00e4se-\u65e5-" + std::to_wstring(GetCurrentProcessId());
    const bool made = CreateDirectoryW(directory.c_str(), nullptr) != FALSE;
    CHECK(made);
    if (!made)
        return;
    const std::optional<double> used = stats.disk_percent(to_utf8(directory));
    CHECK(used && is_percent(*used));
    CHECK(RemoveDirectoryW(directory.c_str()) != FALSE);
}

void network_counters_only_grow(WindowsSystemStats& stats)
{
    const NetCounters first = stats.net_counters();
    Sleep(50);
    const NetCounters second = stats.net_counters();
    CHECK(second.received >= first.received);
    CHECK(second.sent >= first.sent);
}

void battery_reading(WindowsSystemStats& stats)
{
    const std::optional<BatteryReading> battery = stats.battery();
    if (battery) {
        CHECK(is_percent(battery->percent));
        CHECK(battery->percent == std::floor(battery->percent));
    }
}

} // namespace

int main()
{
    const auto stats = std::make_unique<WindowsSystemStats>();
    CHECK(stats != nullptr);
    if (!stats)
        return finish_checks("win_stats_system");
    cpu_reading(*stats);
    memory_reading(*stats);
    system_drive(*stats);
    paths_that_hold_no_volume(*stats);
    path_outside_ascii(*stats);
    network_counters_only_grow(*stats);
    battery_reading(*stats);
    return finish_checks("win_stats_system");
}
