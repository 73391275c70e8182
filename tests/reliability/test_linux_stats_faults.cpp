// The Linux figures over a copied machine whose files go missing, come up
// empty, cut short or full of garbage, and whose counters start again from
// zero. Every figure stays an answer in range, and a broken file takes down
// only the figure it feeds.

#include "platform/linux/root_readers.h"

#include "support/fixture_path.h"
#include "support/net_listing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace {

std::string local_path(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The tree's files, directories and links, links copied as links.
bool copy_tree(const QString& from, const QString& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::copy(local_path(from), local_path(to),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return !error;
}

bool write_file(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Bytes no kernel writes: control characters, NULs, bytes past ASCII.
QByteArray garbage()
{
    QByteArray bytes;
    for (int i = 0; i < 600; ++i)
        bytes.append(static_cast<char>((i * 131 + 7) % 256));
    return bytes;
}

struct Figures {
    double cpu = 0.0;
    double memory = 0.0;
    // "wlan0=98765432/1234567": each counted interface and its bytes;
    // absent when there are no counters.
    std::optional<QString> net;
    std::optional<BatteryReading> battery;
};

std::optional<QString> read_net(LinuxRootStats& stats)
{
    NetCounters counters;
    if (!stats.net_counters(counters))
        return std::nullopt;
    return listed(counters);
}

Figures read_figures(LinuxRootStats& stats)
{
    Figures figures;
    figures.cpu = stats.cpu_percent();
    figures.memory = stats.memory_percent();
    figures.net = read_net(stats);
    figures.battery = stats.battery();
    return figures;
}

bool in_range(double percent)
{
    return percent >= 0.0 && percent <= 100.0;
}

bool same_battery(const std::optional<BatteryReading>& a, const std::optional<BatteryReading>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->percent == b->percent && a->power_plugged == b->power_plugged &&
        a->percent_is_whole == b->percent_is_whole;
}

const QByteArray STAT_HIGH("cpu  90000 0 30000 400000 5000 0 0 0 0 0\n");
const QByteArray STAT_RESET("cpu  100 0 50 800 10 0 0 0 0 0\n");
const QByteArray STAT_AFTER_RESET("cpu  150 0 100 900 10 0 0 0 0 0\n");

} // namespace

class TestLinuxStatsFaults : public QObject {
    Q_OBJECT

private slots:
    void broken_file_data();
    void broken_file();
    void net_file_broken_between_readings_data();
    void net_file_broken_between_readings();
    void counters_that_start_again();
    void battery_contents_past_the_integer_range();
};

void TestLinuxStatsFaults::broken_file_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fault");
    const char* const files[] = {
        "proc/stat",
        "proc/meminfo",
        "proc/net/dev",
        "sys/class/power_supply/BAT0/type",
        "sys/class/power_supply/BAT0/capacity",
        "sys/class/power_supply/BAT0/energy_now",
        "sys/class/power_supply/BAT0/status",
        "sys/class/power_supply/AC/type",
        "sys/class/power_supply/AC/online",
    };
    const char* const faults[] = {"missing", "empty", "truncated", "garbage", "directory"};
    for (const char* file : files) {
        for (const char* fault : faults)
            QTest::addRow("%s %s", file, fault)
                << QString::fromLatin1(file) << QString::fromLatin1(fault);
    }
}

void TestLinuxStatsFaults::broken_file()
{
    QFETCH(QString, file);
    QFETCH(QString, fault);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(copy_tree(fixture_path(QStringLiteral("linux/laptop_battery")), root.path()));
    LinuxRootStats intact_stats(local_path(root.path()));
    const Figures intact = read_figures(intact_stats);

    LinuxRootStats stats(local_path(root.path()));
    const QString path = root.filePath(file);
    const QByteArray content = [&] {
        QFile original(path);
        return original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    }();
    QVERIFY(QFile::remove(path));
    if (fault == "empty")
        QVERIFY(write_file(path, QByteArray()));
    else if (fault == "truncated")
        QVERIFY(write_file(path, content.left(content.size() / 2)));
    else if (fault == "garbage")
        QVERIFY(write_file(path, garbage()));
    else if (fault == "directory")
        QVERIFY(QDir().mkpath(path));

    for (int reading = 0; reading < 2; ++reading) {
        const Figures figures = read_figures(stats);
        QVERIFY(in_range(figures.cpu));
        QVERIFY(in_range(figures.memory));
        QVERIFY(!figures.battery || in_range(figures.battery->percent));
        // Nothing but the figure the file feeds may change.
        if (!file.endsWith("stat"))
            QCOMPARE(figures.cpu, intact.cpu);
        if (!file.endsWith("meminfo"))
            QCOMPARE(figures.memory, intact.memory);
        if (!file.endsWith("net/dev"))
            QCOMPARE(figures.net, intact.net);
        if (!file.startsWith("sys/"))
            QVERIFY(same_battery(figures.battery, intact.battery));
        // A file with nothing usable gives the figure's safe answer.
        if (fault == "truncated")
            continue;
        if (file.endsWith("meminfo"))
            QCOMPARE(figures.memory, 0.0);
        // Counters that cannot be read are absent rather than zero, which
        // would read as no traffic, or as a jump of the rate.
        if (file.endsWith("net/dev"))
            QVERIFY(!figures.net);
        if (file.endsWith("BAT0/type"))
            QVERIFY(!figures.battery);
    }
}

// A tree whose interfaces have device links, its /proc/net/dev broken
// between two readings and then whole again.
void TestLinuxStatsFaults::net_file_broken_between_readings_data()
{
    QTest::addColumn<QByteArray>("broken");
    const QByteArray header = "Inter-|   Receive\n face |bytes\n";
    const QByteArray loopback = "    lo: 1 1 0 0 0 0 0 0 1 1 0 0 0 0 0 0\n";
    QTest::newRow("gone") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("garbage") << garbage();
    QTest::newRow("count past 64 bits")
        << header + loopback + "  eth0: 99999999999999999999 1 0 0 0 0 0 0 7 1 0 0 0 0 0 0\n";
    QTest::newRow("line cut short") << header + loopback + "  eth0: 1000000 1428 0\n";
    QTest::newRow("a directory") << QByteArray("directory");
}

void TestLinuxStatsFaults::net_file_broken_between_readings()
{
    QFETCH(QByteArray, broken);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(copy_tree(fixture_path(QStringLiteral("linux/net_mixed")), root.path()));
    LinuxRootStats stats(local_path(root.path()));
    const std::optional<QString> intact = read_net(stats);
    QCOMPARE(intact, QStringLiteral("eth0=1000000/200000 wlan0=3000000/400000"));

    const QString path = root.filePath("proc/net/dev");
    const QString kept = root.filePath("dev.kept");
    QVERIFY(QFile::rename(path, kept));
    if (broken == "directory")
        QVERIFY(QDir().mkpath(path));
    else if (!broken.isNull())
        QVERIFY(write_file(path, broken));
    QCOMPARE(read_net(stats), std::nullopt);
    QCOMPARE(read_net(stats), std::nullopt);

    if (QFileInfo(path).isDir())
        QVERIFY(QDir(path).removeRecursively());
    else if (QFileInfo::exists(path))
        QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(kept, path));
    QCOMPARE(read_net(stats), intact);
}

// After a reset the counts measure from where they started again.
void TestLinuxStatsFaults::counters_that_start_again()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.filePath("proc/net")));
    QVERIFY(write_file(root.filePath("proc/stat"), STAT_HIGH));
    QVERIFY(write_file(root.filePath("proc/net/dev"),
                       " eth0: 5000000 10 0 0 0 0 0 0 7000000 10 0 0 0 0 0 0\n"));
    LinuxRootStats stats(local_path(root.path()));
    QCOMPARE(read_net(stats), QStringLiteral("eth0=5000000/7000000"));

    QVERIFY(write_file(root.filePath("proc/stat"), STAT_RESET));
    QVERIFY(
        write_file(root.filePath("proc/net/dev"), " eth0: 100 1 0 0 0 0 0 0 200 1 0 0 0 0 0 0\n"));
    QCOMPARE(stats.cpu_percent(), 0.0);
    QCOMPARE(read_net(stats), QStringLiteral("eth0=100/200"));

    QVERIFY(write_file(root.filePath("proc/stat"), STAT_AFTER_RESET));
    QCOMPARE(stats.cpu_percent(), 50.0);
}

// Two batteries whose contents add up past 64 bits: the pooled charge is
// given up, not worked out from a sum that wrapped around.
void TestLinuxStatsFaults::battery_contents_past_the_integer_range()
{
    procfs::PowerSupply battery;
    battery.type = "Battery";
    battery.energy_now = std::numeric_limits<std::int64_t>::max() / 2;
    battery.energy_full = std::numeric_limits<std::int64_t>::max();
    const auto reading = procfs::combine_power_supplies({battery, battery});
    QVERIFY(reading);
    QVERIFY(in_range(reading->percent));
    QCOMPARE(reading->percent, 50.0);
}

QTEST_GUILESS_MAIN(TestLinuxStatsFaults)
#include "test_linux_stats_faults.moc"
