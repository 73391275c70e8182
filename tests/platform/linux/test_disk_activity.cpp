// The disk activity figure's Linux reading: the text of /proc/diskstats,
// and the reader over trees of /proc and /sys/block written for each case.

#include "platform/linux/disk_activity.h"
#include "platform/linux/diskstats.h"
#include "platform/linux/sys_tree.h"
#include "support/counted_allocations.h"
#include "support/scripted_stats.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lines as kernels since 5.5 write them (with the discard and flush
// counts), as 4.18 wrote them, and as a partition's.
const char* const NVME = "259       0 nvme0n1 %1 0 %2 0 0 0 %3 0 0 %4 0 0 0 0 0 0 0\n";
const char* const SATA_OLD = "   8       0 sda %1 0 %2 0 0 0 %3 0 0 %4 0\n";

QByteArray line(const char* pattern, qulonglong read, qulonglong written, qulonglong busy_ms)
{
    return QString::fromLatin1(pattern).arg(0).arg(read).arg(written).arg(busy_ms).toLatin1();
}

QStringList listed(const DiskActivity& activity)
{
    QStringList disks;
    for (const DiskRate& disk : activity.disks)
        disks << QStringLiteral("%1 %2 %3 %4")
                     .arg(QString::fromStdString(disk.name),
                          QString::number(disk.read_per_second, 'f', 0),
                          QString::number(disk.written_per_second, 'f', 0),
                          QString::number(disk.busy_percent, 'f', 0));
    return disks;
}

} // namespace

class TestDiskActivity : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("devices"); // name sectors-read sectors-written busy-ms
        QTest::newRow("kernel 6 line")
            << QByteArray(" 259       0 nvme0n1 9581 3 885426 1433 41220 2381 3374002 52321 0 "
                          "43304 56297 0 0 0 0 4112 2542\n")
            << QStringList{"nvme0n1 885426 3374002 43304"};
        QTest::newRow("kernel 4.18 line, no newline at the end")
            << QByteArray("   8       0 sda 120 4 2048 90 60 1 1024 70 0 150 160")
            << QStringList{"sda 2048 1024 150"};
        QTest::newRow("partitions and device-mapper are devices too")
            << QByteArray("8 0 sda 1 0 8 0 1 0 16 0 0 5 5\n8 1 sda1 1 0 8 0 1 0 16 0 0 4 4\n"
                          "253 0 dm-0 1 0 8 0 1 0 16 0 0 3 3\n")
            << QStringList{"sda 8 16 5", "sda1 8 16 4", "dm-0 8 16 3"};
        QTest::newRow("a line cut short or not counts is left out")
            << QByteArray("8 0 sda 1 0 8 0 1 0 16\n8 16 sdb 1 0 x 0 1 0 16 0 0 5 5\n"
                          "8 32 sdc 1 0 8 0 1 0 16 0 0 5 5\n\n  \n")
            << QStringList{"sdc 8 16 5"};
        QTest::newRow("counts past 64 bits")
            << QByteArray("8 0 sda 1 0 18446744073709551616 0 1 0 16 0 0 5 5\n") << QStringList{};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, devices);
        // Room left from a longer reading is reused and trimmed.
        std::vector<procfs::DiskCounters> disks(5, procfs::DiskCounters{"old", 1, 2, 3});
        procfs::parse_diskstats(std::string_view(text.constData(), text.size()), disks);
        QStringList parsed;
        for (const procfs::DiskCounters& disk : disks)
            parsed << QStringLiteral("%1 %2 %3 %4")
                          .arg(QString::fromStdString(disk.name))
                          .arg(disk.sectors_read)
                          .arg(disk.sectors_written)
                          .arg(disk.busy_ms);
        QCOMPARE(parsed, devices);
    }

    // Two readings one interval apart: which devices count, and their rates
    // in bytes per second (sectors of 512 bytes) and busy share.
    void rates_data()
    {
        QTest::addColumn<QStringList>("with_device"); // /sys/block entries with a device link
        QTest::addColumn<QStringList>("without_device");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("disks");
        QTest::addColumn<QString>("missing");

        QTest::newRow("laptop: the disk, not its partitions")
            << QStringList{"nvme0n1"} << QStringList{}
            << line(NVME, 1000, 2000, 100) +
                "259 1 nvme0n1p1 1 0 400 0 1 0 800 0 0 10 10\n"
                "259 2 nvme0n1p2 1 0 600 0 1 0 1200 0 0 90 90\n"
            << line(NVME, 3000, 2000, 600) +
                "259 1 nvme0n1p1 1 0 2400 0 1 0 800 0 0 510 510\n"
                "259 2 nvme0n1p2 1 0 600 0 1 0 1200 0 0 90 90\n"
            << 2.0 << QStringList{"nvme0n1 512000 0 25"} << "";
        QTest::newRow("desktop: two SATA disks, LVM over them, a loop and a zram")
            << QStringList{"sda", "sdb"} << QStringList{"dm-0", "dm-1", "loop0", "zram0"}
            << QByteArray("8 0 sda 1 0 0 0 1 0 0 0 0 0 0\n8 1 sda1 1 0 0 0 1 0 0 0 0 0 0\n"
                          "8 16 sdb 1 0 0 0 1 0 0 0 0 0 0\n253 0 dm-0 1 0 0 0 1 0 0 0 0 0 0\n"
                          "253 1 dm-1 1 0 0 0 1 0 0 0 0 0 0\n7 0 loop0 1 0 0 0 1 0 0 0 0 0 0\n"
                          "252 0 zram0 1 0 0 0 1 0 0 0 0 0 0\n")
            << QByteArray("8 0 sda 1 0 2048 0 1 0 0 0 0 1000 0\n8 1 sda1 1 0 2048 0 1 0 0 0 0 0 0\n"
                          "8 16 sdb 1 0 0 0 1 0 4096 0 0 250 0\n"
                          "253 0 dm-0 1 0 2048 0 1 0 4096 0 0 1000 0\n"
                          "253 1 dm-1 1 0 0 0 1 0 999 0 0 0 0\n7 0 loop0 1 0 77 0 1 0 0 0 0 0 0\n"
                          "252 0 zram0 1 0 0 0 1 0 88 0 0 0 0\n")
            << 1.0 << QStringList{"sda 1048576 0 100", "sdb 0 2097152 25"} << "";
        QTest::newRow("container: no disk with a device")
            << QStringList{} << QStringList{"sda"} << line(SATA_OLD, 0, 0, 0)
            << line(SATA_OLD, 2048, 0, 10) << 1.0 << QStringList{} << "no disk found";
        QTest::newRow("a disk removed between the readings")
            << QStringList{"sda", "sdb"} << QStringList{}
            << line(SATA_OLD, 0, 0, 0) + "8 16 sdb 1 0 100000 0 1 0 0 0 0 0 0\n"
            << line(SATA_OLD, 2048, 0, 0) << 1.0 << QStringList{"sda 1048576 0 0"} << "";
        QTest::newRow("a disk plugged in between the readings")
            << QStringList{"sda", "sdb"} << QStringList{} << line(SATA_OLD, 0, 0, 0)
            << line(SATA_OLD, 0, 0, 0) + "8 16 sdb 1 0 100000 0 1 0 0 0 0 0 0\n"
            << 1.0 << QStringList{"sda 0 0 0"} << "";
        QTest::newRow("counters that wrap count no growth")
            << QStringList{"sda"} << QStringList{} << line(SATA_OLD, 4294967000, 20, 4294967000)
            << line(SATA_OLD, 100, 40, 50) << 1.0 << QStringList{"sda 0 10240 0"} << "";
        QTest::newRow("busier than the interval is all of it")
            << QStringList{"sda"} << QStringList{} << line(SATA_OLD, 0, 0, 0)
            << line(SATA_OLD, 0, 0, 5000) << 1.0 << QStringList{"sda 0 0 100"} << "";
        QTest::newRow("clock set back: nothing measured")
            << QStringList{"sda"} << QStringList{} << line(SATA_OLD, 0, 0, 0)
            << line(SATA_OLD, 2048, 0, 0) << -5.0 << QStringList{} << "";
    }
    void rates()
    {
        QFETCH(QStringList, with_device);
        QFETCH(QStringList, without_device);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(double, seconds);
        QFETCH(QStringList, disks);
        QFETCH(QString, missing);
        QTemporaryDir root;
        for (const QString& name : with_device) {
            QVERIFY(QDir().mkpath(root.filePath("sys/block/" + name)));
            QVERIFY(QFile::link("../../devices/pci0000:00/" + name,
                                root.filePath("sys/block/" + name + "/device")));
        }
        for (const QString& name : without_device)
            write_tree_file(root.path(), "sys/block/" + name + "/size", "1\n");
        write_tree_file(root.path(), "proc/diskstats", before);
        ScriptedClock clock;
        LinuxDiskActivity reader(local_path(root.path()), clock);
        write_tree_file(root.path(), "proc/diskstats", after);
        clock.time += seconds;
        const DiskActivity& activity = reader.read();
        QCOMPARE(listed(activity), disks);
        QCOMPARE(QString::fromStdString(activity.missing), missing);
        QCOMPARE(activity.seconds, seconds > 0 ? seconds : 0.0);
    }

    // Once the reader has met the machine's devices, a tick reads, parses
    // and measures in the room of the readings before it.
    void warm_reading_allocates_nothing()
    {
        QTemporaryDir root;
        for (const char* disk : {"nvme0n1", "sda"}) {
            QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("sys/block/%1").arg(disk))));
            QVERIFY(QFile::link(QStringLiteral("../../devices/%1").arg(disk),
                                root.filePath(QStringLiteral("sys/block/%1/device").arg(disk))));
        }
        write_tree_file(root.path(), "sys/block/dm-0/size", "1\n");
        const auto diskstats = [](qulonglong sectors) {
            return line(NVME, sectors, sectors, sectors) +
                "259 1 nvme0n1p1 1 0 8 0 1 0 16 0 0 4 4\n253 0 dm-0 1 0 8 0 1 0 16 0 0 3 3\n" +
                line(SATA_OLD, sectors, 0, sectors);
        };
        write_tree_file(root.path(), "proc/diskstats", diskstats(1));
        ScriptedClock clock;
        LinuxDiskActivity reader(local_path(root.path()), clock);
        clock.time += 1;
        QCOMPARE(reader.read().disks.size(), std::size_t{2});
        write_tree_file(root.path(), "proc/diskstats", diskstats(123456789));
        clock.time += 1;
        const long before = allocations;
        const std::size_t measured = reader.read().disks.size();
        const long made = allocations - before;
        QCOMPARE(measured, std::size_t{2});
        QCOMPARE(made, 0L);
    }

    // A reading that fails says why and keeps the last good sample, so the
    // next good one measures from it over the whole time since.
    void unreadable_counters_keep_the_baseline()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("sys/block/sda")));
        QVERIFY(QFile::link("../../devices/sda", root.filePath("sys/block/sda/device")));
        write_tree_file(root.path(), "proc/diskstats", line(SATA_OLD, 0, 0, 0));
        ScriptedClock clock;
        LinuxDiskActivity reader(local_path(root.path()), clock);
        make_unreadable(root.path(), "proc/diskstats");
        clock.time += 1;
        QCOMPARE(reader.read().missing, std::string("disk counters cannot be read"));
        QVERIFY(reader.read().disks.empty());
        QVERIFY(QDir(root.filePath("proc/diskstats")).removeRecursively());
        write_tree_file(root.path(), "proc/diskstats", line(SATA_OLD, 8192, 0, 0));
        clock.time += 1;
        const DiskActivity& activity = reader.read();
        QCOMPARE(listed(activity), QStringList{"sda 2097152 0 0"});
        QCOMPARE(activity.seconds, 2.0); // since the first sample
    }
};

QTEST_GUILESS_MAIN(TestDiskActivity)
#include "test_disk_activity.moc"
