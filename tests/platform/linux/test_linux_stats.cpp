#include "platform/linux/root_readers.h"

#include "platform/linux/sys_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/statvfs.h>

namespace {

// What df shows for the volume, without its rounding up.
double df_percent(const char* path)
{
    struct statvfs volume { };
    if (statvfs(path, &volume) != 0)
        return -1.0;
    const double used = static_cast<double>(volume.f_blocks - volume.f_bfree);
    return used / (used + static_cast<double>(volume.f_bavail)) * 100.0;
}

struct ByteSums {
    qulonglong received = 0;
    qulonglong sent = 0;
};

// The counted interfaces' bytes added up; 0 when there are no counters.
ByteSums net_sums(LinuxRootStats& stats)
{
    NetCounters counters;
    ByteSums sums;
    if (!stats.net_counters(counters))
        return sums;
    for (const InterfaceBytes& each : counters.interfaces) {
        sums.received += each.received;
        sums.sent += each.sent;
    }
    return sums;
}

// "eth0 wlan0": the counted interfaces; "none" when there are no counters.
QString counted(LinuxRootStats& stats)
{
    NetCounters counters;
    if (!stats.net_counters(counters))
        return QStringLiteral("none");
    QStringList names;
    for (const InterfaceBytes& each : counters.interfaces)
        names << QString::fromStdString(each.name);
    return names.join(' ');
}

QByteArray net_line(const char* name, int received)
{
    return QByteArray(name) + ": " + QByteArray::number(received) +
        " 1 0 0 0 0 0 0 7 1 0 0 0 0 0 0\n";
}

const QByteArray
    STAT_START("cpu  1000 0 500 8000 500 0 0 0 0 0\ncpu0 1000 0 500 8000 500 0 0 0 0 0\n");
const QByteArray
    STAT_FORTY("cpu  1300 0 600 8500 600 0 0 0 0 0\ncpu0 1300 0 600 8500 600 0 0 0 0 0\n");
const QByteArray
    STAT_ALL_BUSY("cpu  1400 0 600 8500 600 0 0 0 0 0\ncpu0 1400 0 600 8500 600 0 0 0 0 0\n");

} // namespace

class TestLinuxStats : public QObject {
    Q_OBJECT

private slots:
    void fixture_tree_data();
    void fixture_tree();
    void cpu_measures_from_the_previous_reading();
    void cpu_keeps_its_baseline_over_an_unreadable_file();
    void cpu_without_a_first_sample();
    void battery_plugged_in_later();
    void counted_interfaces_data();
    void counted_interfaces();
    void devices_looked_up_when_the_names_change();
    void this_machine_read_repeatedly();
    void system_drive();
    void system_drive_is_the_root_directory();
    void disk_of_other_paths();
    void disk_failures_data();
    void disk_failures();
};

void TestLinuxStats::fixture_tree_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<double>("memory");
    QTest::addColumn<qulonglong>("received");
    QTest::addColumn<qulonglong>("sent");
    QTest::addColumn<bool>("has_battery");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("plugged");

    QTest::newRow("laptop on mains") << sys_fixture("laptop_mains") << 25.0 << 1234567ULL
                                     << 234567ULL << true << 80.0 << true << true;
    QTest::newRow("laptop on battery") << sys_fixture("laptop_battery") << 75.0 << 98765432ULL
                                       << 1234567ULL << true << 57.0 << true << false;
    QTest::newRow("desktop with a mouse battery")
        << sys_fixture("desktop") << (24683496.0 - 23398652.0) / 24683496.0 * 100 << 267180763ULL
        << 227937ULL << false << 0.0 << true << false;
    QTest::newRow("energy-based battery") << sys_fixture("energy_battery") << 25.0 << 5000ULL
                                          << 6000ULL << true << 57.5 << false << true;
    QTest::newRow("two batteries") << sys_fixture("two_batteries") << 25.0 << 5000ULL << 6000ULL
                                   << true << 57.1 << false << true;
    QTest::newRow("older kernel") << sys_fixture("old_kernel") << 50.0 << 12345778ULL << 2345878ULL
                                  << true << 37.5 << false << false;
    QTest::newRow("malformed") << sys_fixture("malformed") << 0.0 << 0ULL << 0ULL << true << 75.0
                               << false << false;
    QTest::newRow("missing fields")
        << sys_fixture("missing_fields") << 0.0 << 0ULL << 0ULL << false << 0.0 << true << false;
    QTest::newRow("no final newline")
        << sys_fixture("no_newline") << 60.0 << 5000ULL << 6000ULL << true << 64.0 << true << true;
}

void TestLinuxStats::fixture_tree()
{
    QFETCH(QString, root);
    QFETCH(double, memory);
    QFETCH(qulonglong, received);
    QFETCH(qulonglong, sent);
    QFETCH(bool, has_battery);
    QFETCH(double, percent);
    QFETCH(bool, whole);
    QFETCH(bool, plugged);

    QVERIFY(QFileInfo(root).isDir());
    LinuxRootStats stats(local_path(root));
    // The file has not changed since the first sample.
    QCOMPARE(stats.cpu_percent(), 0.0);
    QCOMPARE(stats.memory_percent(), memory);
    // None of these trees has /sys/class/net, so every interface but
    // loopback counts. One without a whole /proc/net/dev gives no counters:
    // 0 in the table.
    const ByteSums sums = net_sums(stats);
    QCOMPARE(sums.received, received);
    QCOMPARE(sums.sent, sent);
    const auto battery = stats.battery();
    QCOMPARE(battery.has_value(), has_battery);
    if (!battery)
        return;
    QCOMPARE(battery->percent, percent);
    QCOMPARE(battery->percent_is_whole, whole);
    QCOMPARE(battery->power_plugged, plugged);
}

void TestLinuxStats::cpu_measures_from_the_previous_reading()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_tree_file(root.path(), "proc/stat", STAT_START);
    LinuxRootStats stats(local_path(root.path()));

    write_tree_file(root.path(), "proc/stat", STAT_FORTY);
    QCOMPARE(stats.cpu_percent(), 40.0);
    write_tree_file(root.path(), "proc/stat", STAT_ALL_BUSY);
    QCOMPARE(stats.cpu_percent(), 100.0);
    QCOMPARE(stats.cpu_percent(), 0.0);
}

void TestLinuxStats::cpu_keeps_its_baseline_over_an_unreadable_file()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_tree_file(root.path(), "proc/stat", STAT_START);
    LinuxRootStats stats(local_path(root.path()));

    write_tree_file(root.path(), "proc/stat", "cpu  13x00 0 600 8500 600 0 0 0 0 0\n");
    QCOMPARE(stats.cpu_percent(), 0.0);
    QVERIFY(QFile::remove(root.path() + "/proc/stat"));
    QCOMPARE(stats.cpu_percent(), 0.0);
    write_tree_file(root.path(), "proc/stat", STAT_FORTY);
    QCOMPARE(stats.cpu_percent(), 40.0);
}

void TestLinuxStats::cpu_without_a_first_sample()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    LinuxRootStats stats(local_path(root.path()));

    write_tree_file(root.path(), "proc/stat", STAT_START);
    QCOMPARE(stats.cpu_percent(), 0.0);
    write_tree_file(root.path(), "proc/stat", STAT_FORTY);
    QCOMPARE(stats.cpu_percent(), 40.0);
}

void TestLinuxStats::battery_plugged_in_later()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    LinuxRootStats stats(local_path(root.path()));
    QVERIFY(!stats.battery());

    write_tree_file(root.path(), "sys/class/power_supply/BAT1/type", "Battery\n");
    write_tree_file(root.path(), "sys/class/power_supply/BAT1/capacity", "90\n");
    const auto battery = stats.battery();
    QVERIFY(battery);
    QCOMPARE(battery->percent, 90.0);
}

void TestLinuxStats::counted_interfaces_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("interfaces");
    QTest::addColumn<qulonglong>("received");
    QTest::addColumn<qulonglong>("sent");

    // eth0's device is a link, wlan0's a directory; lo, docker0, the veth,
    // tun0 and wg0 have none.
    QTest::newRow("devices among bridges, veths and tunnels")
        << sys_fixture("net_mixed") << "eth0 wlan0" << 4000000ULL << 600000ULL;
    QTest::newRow("a container: only a veth and loopback")
        << sys_fixture("net_container") << "eth0" << 12345ULL << 6789ULL;
    QTest::newRow("no /sys/class/net")
        << sys_fixture("laptop_mains") << "enp0s31f6 wlp2s0 docker0" << 1234567ULL << 234567ULL;
}

void TestLinuxStats::counted_interfaces()
{
    QFETCH(QString, root);
    QFETCH(QString, interfaces);
    QFETCH(qulonglong, received);
    QFETCH(qulonglong, sent);

    LinuxRootStats stats(local_path(root));
    QCOMPARE(counted(stats), interfaces);
    const ByteSums sums = net_sums(stats);
    QCOMPARE(sums.received, received);
    QCOMPARE(sums.sent, sent);
}

// Which interface has a device is asked when an interface comes, and kept
// while it stays.
void TestLinuxStats::devices_looked_up_when_the_names_change()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_tree_file(root.path(), "proc/net/dev", net_line("eth0", 5) + net_line("docker0", 6));
    write_tree_file(root.path(), "sys/class/net/eth0/device/vendor", "0x8086\n");
    LinuxRootStats stats(local_path(root.path()));
    QCOMPARE(counted(stats), QStringLiteral("eth0"));

    // A device link that turns up for a listed interface is not seen...
    write_tree_file(root.path(), "sys/class/net/docker0/device/vendor", "0x8086\n");
    QCOMPARE(counted(stats), QStringLiteral("eth0"));
    // ... nor when another interface comes: those listed keep their answer.
    write_tree_file(root.path(), "sys/class/net/usb0/device/vendor", "0x0bda\n");
    write_tree_file(root.path(), "proc/net/dev",
                    net_line("eth0", 5) + net_line("docker0", 6) + net_line("usb0", 7));
    QCOMPARE(counted(stats), QStringLiteral("eth0 usb0"));
    // An interface that went and came again is asked afresh.
    write_tree_file(root.path(), "proc/net/dev", net_line("eth0", 5) + net_line("usb0", 7));
    QCOMPARE(counted(stats), QStringLiteral("eth0 usb0"));
    write_tree_file(root.path(), "proc/net/dev",
                    net_line("eth0", 5) + net_line("usb0", 7) + net_line("docker0", 6));
    QCOMPARE(counted(stats), QStringLiteral("eth0 usb0 docker0"));
    // With no device left, every interface but loopback counts.
    QVERIFY(QDir(root.filePath("sys")).removeRecursively());
    write_tree_file(root.path(), "proc/net/dev", net_line("lo", 1) + net_line("veth0", 2));
    QCOMPARE(counted(stats), QStringLiteral("veth0"));
}

// The files of /proc and /sys stay open between readings; every reading
// must still see the kernel's current figures.
void TestLinuxStats::this_machine_read_repeatedly()
{
    LinuxRootStats stats("/");
    LinuxRootStats fresh_stats("/");
    ByteSums previous = net_sums(stats);
    for (int reading = 0; reading < 3; ++reading) {
        const double memory = stats.memory_percent();
        QVERIFY2(memory > 0.0 && memory <= 100.0, qPrintable(QString::number(memory)));
        const double cpu = stats.cpu_percent();
        QVERIFY(cpu >= 0.0 && cpu <= 100.0);
        QVERIFY(!counted(stats).split(' ').contains(QStringLiteral("lo")));
        const ByteSums sums = net_sums(stats);
        QVERIFY(sums.received >= previous.received && sums.sent >= previous.sent);
        previous = sums;
        QCOMPARE(stats.battery().has_value(), fresh_stats.battery().has_value());
    }
    // A busy spell shows in the next reading.
    stats.cpu_percent();
    QElapsedTimer spell;
    spell.start();
    volatile unsigned long spin = 0;
    while (spell.elapsed() < 100)
        spin = spin + 1;
    QVERIFY(stats.cpu_percent() > 0.0);
}

void TestLinuxStats::system_drive()
{
    LinuxRootStats stats("/");
    const auto share = stats.system_disk_percent();
    QVERIFY(share);
    QVERIFY(*share >= 0.0 && *share <= 100.0);
    // Other processes write to the disk meanwhile.
    QVERIFY2(qAbs(*share - df_percent("/")) < 0.5, qPrintable(QString::number(*share)));
}

void TestLinuxStats::system_drive_is_the_root_directory()
{
    // /proc reports no space: the system disk there must fail, where "/"
    // would have answered.
    QVERIFY(LinuxRootStats("/").system_disk_percent());
    QVERIFY(!LinuxRootStats("/proc").system_disk_percent());
}

void TestLinuxStats::disk_of_other_paths()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = local_path(directory.path());

    const auto share = LinuxRootStats(path).system_disk_percent();
    QVERIFY(share);
    QVERIFY(qAbs(*share - df_percent(path.c_str())) < 0.5);
}

void TestLinuxStats::disk_failures_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("no such path") << "/no/such/directory/here";
    QTest::newRow("empty path") << "";
    QTest::newRow("another drive letter") << "D:/";
    QTest::newRow("a folder on the drive") << "C:/Windows";
    QTest::newRow("volume without space") << "/proc";
}

void TestLinuxStats::disk_failures()
{
    QFETCH(QString, path);

    QVERIFY(!LinuxRootStats(path.toStdString()).system_disk_percent());
}

QTEST_APPLESS_MAIN(TestLinuxStats)
#include "test_linux_stats.moc"
