// The decisions of the Windows statistics facility, fed with made-up readings.

#include "platform/stats_windows.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using win_stats::CpuTimes;

namespace {

bool close_to(double actual, double expected)
{
    return std::fabs(actual - expected) < 1e-9;
}

void cpu_busy_share()
{
    constexpr std::uint64_t BIG = 100000000000000000ULL; // years of uptime, in 100 ns
    struct Case {
        const char* name;
        CpuTimes before;
        CpuTimes after;
        double expected;
    };
    const Case cases[] = {
        {"half busy", {0, 0, 0}, {50, 60, 40}, 50.0},
        {"all idle", {10, 20, 5}, {110, 120, 5}, 0.0},
        {"fully busy", {10, 20, 5}, {10, 50, 75}, 100.0},
        {"no time passed", {10, 20, 5}, {10, 20, 5}, 0.0},
        {"counters went back", {100, 200, 300}, {50, 100, 150}, 0.0},
        {"idle beyond total", {0, 0, 0}, {500, 100, 0}, 0.0},
        {"idle went back", {100, 0, 0}, {50, 80, 20}, 100.0},
        {"only the change counts", {BIG, 2 * BIG, BIG}, {BIG + 25, 2 * BIG + 50, BIG + 50}, 75.0},
    };
    for (const Case& c : cases)
        QVERIFY2(close_to(win_stats::cpu_busy_percent(c.before, c.after), c.expected), c.name);
}

void used_share()
{
    struct Case {
        const char* name;
        std::uint64_t total;
        std::uint64_t available;
        double expected;
    };
    const Case cases[] = {
        {"quarter free", 100, 25, 75.0},
        {"all free", 100, 100, 0.0},
        {"none free", 100, 0, 100.0},
        {"empty capacity", 0, 0, 0.0},
        {"more free than total", 100, 150, 0.0},
        {"terabytes", 1ULL << 41, 1ULL << 39, 75.0},
    };
    for (const Case& c : cases)
        QVERIFY2(close_to(win_stats::used_percent(c.total, c.available), c.expected), c.name);
}

SYSTEM_POWER_STATUS power_status(BYTE ac_line, BYTE flag, BYTE percent)
{
    SYSTEM_POWER_STATUS status{};
    status.ACLineStatus = ac_line;
    status.BatteryFlag = flag;
    status.BatteryLifePercent = percent;
    return status;
}

void power_status_reading()
{
    struct Case {
        const char* name;
        SYSTEM_POWER_STATUS status;
        bool present;
        double percent;
        bool plugged;
    };
    const Case cases[] = {
        {"no system battery", power_status(1, 128, 255), false, 0, false},
        {"no battery with a charge figure", power_status(1, 128, 100), false, 0, false},
        {"no battery among other bits", power_status(0, 128 | 8, 50), false, 0, false},
        {"status unknown", power_status(1, 255, 50), false, 0, false},
        {"charge unknown", power_status(1, 1, 255), false, 0, false},
        {"charge out of range", power_status(1, 1, 101), false, 0, false},
        {"charging on mains", power_status(1, 8, 80), true, 80, true},
        {"on battery", power_status(0, 2, 20), true, 20, false},
        {"mains unknown", power_status(255, 0, 57), true, 57, false},
        {"empty", power_status(0, 4, 0), true, 0, false},
        {"full on mains", power_status(1, 1, 100), true, 100, true},
    };
    for (const Case& c : cases) {
        const std::optional<BatteryReading> reading =
            win_stats::battery_from_power_status(c.status);
        QVERIFY2(reading.has_value() == c.present, c.name);
        if (!reading || !c.present)
            continue;
        QVERIFY2(reading->percent == c.percent, c.name);
        QVERIFY2(reading->percent_is_whole, c.name);
        QVERIFY2(reading->power_plugged == c.plugged, c.name);
    }
}

MIB_IF_ROW2 interface_row(IFTYPE type, std::uint64_t in, std::uint64_t out,
                          bool filter_layer = false)
{
    MIB_IF_ROW2 row{};
    row.Type = type;
    row.InOctets = in;
    row.OutOctets = out;
    row.InterfaceAndOperStatusFlags.FilterInterface = filter_layer;
    return row;
}

void counters_leave_out_loopback_and_filter_layers()
{
    const std::vector<MIB_IF_ROW2> rows = {
        interface_row(IF_TYPE_ETHERNET_CSMACD, 1000, 200),
        interface_row(IF_TYPE_SOFTWARE_LOOPBACK, 1000000000, 1000000000),
        interface_row(IF_TYPE_ETHERNET_CSMACD, 1000, 200, true),
        interface_row(IF_TYPE_IEEE80211, 5, 7),
    };
    const NetCounters sum = win_stats::sum_interface_octets(rows.data(), rows.size());
    QVERIFY(sum.received == 1005);
    QVERIFY(sum.sent == 207);

    const NetCounters none = win_stats::sum_interface_octets(rows.data(), 0);
    QVERIFY(none.received == 0 && none.sent == 0);
}

void utf8_paths()
{
    QVERIFY(win_stats::utf8_to_wide("C:\\") == std::wstring(L"C:\\"));
    QVERIFY(win_stats::utf8_to_wide("D:\\K\xc3\xa4se\\\xe6\x97\xa5") ==
            std::wstring(L"D:\\K\u00e4se\\\u65e5"));
    QVERIFY(win_stats::utf8_to_wide("") == std::wstring());
    QVERIFY(!win_stats::utf8_to_wide("C:\\\xff\xfe"));
    QVERIFY(!win_stats::utf8_to_wide("C:\\\xc3"));
    QVERIFY(!win_stats::utf8_to_wide(std::string("C:\\\0D:\\", 6)));
}

} // namespace

class TestWindowsStatsLogic : public QObject {
    Q_OBJECT

private slots:
    void cpu_busy_share() { ::cpu_busy_share(); }
    void used_share() { ::used_share(); }
    void power_status_reading() { ::power_status_reading(); }
    void counters_leave_out_loopback_and_filter_layers()
    {
        ::counters_leave_out_loopback_and_filter_layers();
    }
    void utf8_paths() { ::utf8_paths(); }
};

QTEST_APPLESS_MAIN(TestWindowsStatsLogic)
#include "test_stats_logic.moc"
