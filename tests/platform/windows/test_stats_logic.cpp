// The decisions of the Windows statistics facility, fed with made-up readings.

#include "platform/windows/network_traffic.h"

#include "platform/windows/battery.h"
#include "platform/windows/capacity.h"
#include "platform/windows/cpu_load.h"
#include "platform/windows/text_conversion.h"

#include "support/net_listing.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using win_stats::SystemTimes;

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
        SystemTimes before;
        SystemTimes after;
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
    for (const Case& c : cases) {
        // As the reader works it out: the first sample is the baseline.
        CpuBusyShare<win_stats::SystemTimes> share(c.before);
        QVERIFY2(close_to(share.next(c.after), c.expected), c.name);
    }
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

// An interface table's row: its kind, counts, flags and alias.
struct Row {
    IFTYPE type = IF_TYPE_ETHERNET_CSMACD;
    std::uint64_t in = 0;
    std::uint64_t out = 0;
    bool hardware = false;
    bool filter_layer = false;
    std::wstring alias;
    std::uint64_t luid = 0;

    operator MIB_IF_ROW2() const
    {
        MIB_IF_ROW2 row{};
        row.Type = type;
        row.InOctets = in;
        row.OutOctets = out;
        row.InterfaceAndOperStatusFlags.HardwareInterface = hardware;
        row.InterfaceAndOperStatusFlags.FilterInterface = filter_layer;
        row.InterfaceLuid.Value = luid;
        alias.copy(row.Alias, std::min<std::size_t>(alias.size(), IF_MAX_STRING_SIZE + 1));
        return row;
    }
};

QString counted(const std::vector<Row>& rows)
{
    const std::vector<MIB_IF_ROW2> table(rows.begin(), rows.end());
    NetCounters counters;
    win_stats::counted_interfaces(table.data(), table.size(), counters);
    return listed(counters);
}

void counted_interfaces()
{
    const Row ethernet{IF_TYPE_ETHERNET_CSMACD, 1000, 200, true, false, L"Ethernet"};
    const Row wifi{IF_TYPE_IEEE80211, 5, 7, true, false, L"Wi-Fi"};
    const Row loopback{IF_TYPE_SOFTWARE_LOOPBACK, 10000, 10000, false, false, L"Loopback"};
    // The filter layers repeat their adapter's counts, and may be flagged
    // as hardware too.
    const Row filter{IF_TYPE_ETHERNET_CSMACD, 1000, 200, true, true, L"Ethernet-WFP-0000"};
    const Row vpn{IF_TYPE_PROP_VIRTUAL, 300, 400, false, false, L"WireGuard Tunnel"};
    const Row hyper_v{IF_TYPE_ETHERNET_CSMACD, 900, 900, false, false, L"vEthernet (WSL)"};
    struct Case {
        const char* name;
        std::vector<Row> rows;
        QString counted;
    };
    const Case cases[] = {
        {"hardware only",
         {ethernet, loopback, filter, vpn, hyper_v, wifi},
         "Ethernet=1000/200 Wi-Fi=5/7"},
        {"no hardware: all but loopback and filter layers",
         {loopback, vpn, filter, hyper_v},
         "WireGuard Tunnel=300/400 vEthernet (WSL)=900/900"},
        {"hardware loopback is still loopback",
         {Row{IF_TYPE_SOFTWARE_LOOPBACK, 8, 8, true, false, L"lo"}, vpn},
         "WireGuard Tunnel=300/400"},
        {"nothing but loopback and a filter layer", {loopback, filter}, ""},
        {"no rows", {}, ""},
    };
    for (const Case& c : cases)
        QVERIFY2(counted(c.rows) == c.counted, c.name);
}

void interface_names()
{
    const auto named = [](const std::wstring& alias) {
        return counted({Row{IF_TYPE_ETHERNET_CSMACD, 1, 2, true, false, alias, 0x6008001000000}});
    };
    QCOMPARE(named(L"Ethernet 2 K\u00e4se \u65e5"),
             QStringLiteral("Ethernet 2 K\u00e4se \u65e5=1/2"));
    // No alias, or one that is no text: the LUID names it.
    QCOMPARE(named(L""), QStringLiteral("luid:6008001000000=1/2"));
    QCOMPARE(named(std::wstring(L"Wi-Fi \xd800")), QStringLiteral("luid:6008001000000=1/2"));
    // An alias filling the whole field, with no terminating NUL.
    const std::wstring longest(IF_MAX_STRING_SIZE + 1, L'x');
    QCOMPARE(named(longest), QString(IF_MAX_STRING_SIZE + 1, 'x') + "=1/2");
}

// A second reading replaces the first whole, in the room it left.
void counters_reuse_their_room()
{
    const Row ethernet{IF_TYPE_ETHERNET_CSMACD, 1000, 200, true, false, L"Ethernet"};
    const Row wifi{IF_TYPE_IEEE80211, 5, 7, true, false, L"Wi-Fi"};
    std::vector<MIB_IF_ROW2> table = {ethernet, wifi};
    NetCounters counters;
    win_stats::counted_interfaces(table.data(), table.size(), counters);
    table = {Row{IF_TYPE_IEEE80211, 9, 9, true, false, L"WLAN"}};
    win_stats::counted_interfaces(table.data(), table.size(), counters);
    QCOMPARE(listed(counters), QStringLiteral("WLAN=9/9"));
}

void utf8_paths()
{
    QVERIFY(win_text::utf8_to_wide("C:\\") == std::wstring(L"C:\\"));
    QVERIFY(win_text::utf8_to_wide("D:\\K\xc3\xa4se\\\xe6\x97\xa5") ==
            std::wstring(L"D:\\K\u00e4se\\\u65e5"));
    QVERIFY(win_text::utf8_to_wide("") == std::wstring());
    QVERIFY(!win_text::utf8_to_wide("C:\\\xff\xfe"));
    QVERIFY(!win_text::utf8_to_wide("C:\\\xc3"));
    QVERIFY(!win_text::utf8_to_wide(std::string("C:\\\0D:\\", 6)));
}

} // namespace

class TestWindowsStatsLogic : public QObject {
    Q_OBJECT

private slots:
    void cpu_busy_share() { ::cpu_busy_share(); }
    void used_share() { ::used_share(); }
    void power_status_reading() { ::power_status_reading(); }
    void counted_interfaces() { ::counted_interfaces(); }
    void interface_names() { ::interface_names(); }
    void counters_reuse_their_room() { ::counters_reuse_their_room(); }
    void utf8_paths() { ::utf8_paths(); }
};

QTEST_APPLESS_MAIN(TestWindowsStatsLogic)
#include "test_stats_logic.moc"
