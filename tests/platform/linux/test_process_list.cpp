// The process list's Linux reading: the text of /proc/<pid>/stat, statm
// and cmdline, and the reader over trees of /proc written for each case.

#include "platform/linux/process_list.h"
#include "platform/linux/process_parsers.h"
#include "platform/linux/process_tree.h"
#include "support/counted_allocations.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

std::string root_of(const QTemporaryDir& dir)
{
    return QFile::encodeName(dir.path()).toStdString();
}

// "pid name cpu start bytes" of each process read, in pid order.
QStringList listed(const ProcessList& list)
{
    QStringList processes;
    for (std::size_t i = 0; i < list.count; ++i) {
        const ProcessRecord& each = list.processes[i];
        processes << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(each.pid)
                         .arg(QString::fromStdString(each.name))
                         .arg(each.cpu_time)
                         .arg(each.start_time)
                         .arg(each.resident_bytes);
    }
    processes.sort();
    return processes;
}

} // namespace

class TestProcessList : public QObject {
    Q_OBJECT

private slots:
    void stat_line_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QByteArray>("comm");
        QTest::addColumn<qulonglong>("cpu");
        QTest::addColumn<qulonglong>("start");
        const QByteArray tail = " S 1 1 1 0 -1 4194304 10 0 0 0 5 7 0 0 20 0 1 0 900 1000 25 0\n";
        QTest::newRow("plain") << "42 (bash)" + tail << true << QByteArray("bash") << 12ULL
                               << 900ULL;
        QTest::newRow("parentheses and spaces") << "42 (Web Content) (x)" + tail << true
                                                << QByteArray("Web Content) (x") << 12ULL << 900ULL;
        QTest::newRow("newline in the name")
            << "42 (a\n5 6)" + tail << true << QByteArray("a\n5 6") << 12ULL << 900ULL;
        QTest::newRow("empty name") << "42 ()" + tail << true << QByteArray() << 12ULL << 900ULL;
        QTest::newRow("cut before the start time")
            << QByteArray("42 (bash) S 1 1 1 0 -1 4194304 10 0 0 0 5 7 0 0 20 0 1 0") << false
            << QByteArray() << 0ULL << 0ULL;
        QTest::newRow("a time that is no count")
            << QByteArray("42 (bash) S 1 1 1 0 -1 4194304 10 0 0 0 5x 7 0 0 20 0 1 0 900\n")
            << false << QByteArray() << 0ULL << 0ULL;
        QTest::newRow("no name") << QByteArray("42 bash S 1 1") << false << QByteArray() << 0ULL
                                 << 0ULL;
        QTest::newRow("empty") << QByteArray() << false << QByteArray() << 0ULL << 0ULL;
    }

    void stat_line()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        const auto stat = procfs::parse_process_stat(std::string_view(text.data(), text.size()));
        QCOMPARE(stat.has_value(), parses);
        if (!stat)
            return;
        QFETCH(QByteArray, comm);
        QFETCH(qulonglong, cpu);
        QFETCH(qulonglong, start);
        QCOMPARE(QByteArray(stat->comm.data(), int(stat->comm.size())), comm);
        QCOMPARE(qulonglong(stat->cpu_ticks), cpu);
        QCOMPARE(qulonglong(stat->start_ticks), start);
    }

    void statm_and_cmdline()
    {
        QCOMPARE(procfs::parse_statm_resident("1000 250 10 1 0 100 0\n"),
                 std::optional<std::uint64_t>(250));
        QVERIFY(!procfs::parse_statm_resident("1000\n"));
        QVERIFY(!procfs::parse_statm_resident("1000 x1\n"));
        using namespace std::string_view_literals;
        QCOMPARE(procfs::program_of_cmdline("/usr/lib/firefox-esr/firefox-esr\0-contentproc\0"sv),
                 "firefox-esr"sv);
        QCOMPARE(procfs::program_of_cmdline("python3\0script.py\0"sv), "python3"sv);
        QCOMPARE(procfs::program_of_cmdline("/opt/My App/run me\0"sv), "run me"sv);
        QCOMPARE(procfs::program_of_cmdline("/usr/bin/\0"sv), ""sv);
        QCOMPARE(procfs::program_of_cmdline(""sv), ""sv);
    }

    // The program's own name where its command line tells it, the kernel's
    // otherwise; a process whose files are gone or broken is left out, and
    // the entries that are no process are passed over.
    void reads_each_process()
    {
        QTemporaryDir dir;
        const std::string root = root_of(dir);
        process_tree::write_machine(root, 300, 700);
        process_tree::write_process(root, 1, "systemd", std::string("/sbin/init\0splash\0", 18), 5,
                                    1, 3);
        process_tree::write_process(root, 2, "kthreadd", "", 0, 2, 0);
        process_tree::write_process(
            root, 100, "Web Content",
            std::string("/usr/lib/firefox-esr/firefox-esr\0-contentproc\0", 46), 40, 500, 10);
        process_tree::write_process(root, 101, "a) (b\nc", "", 1, 600, 1);
        process_tree::write_process(root, 200, "gone", "gone", 1, 700, 1);
        std::filesystem::remove(root + "/proc/200/statm");
        std::filesystem::create_directories(root + "/proc/300");
        process_tree::write_file(root + "/proc/self/stat", "1 (self) S");
        process_tree::write_file(root + "/proc/sys/kernel/pid_max", "4194304\n");
        const std::uint64_t page = std::uint64_t(sysconf(_SC_PAGESIZE));
        LinuxProcessList reader(root);
        const ProcessList& list = reader.read();
        QCOMPARE(listed(list),
                 QStringList({
                     QStringLiteral("1 init 10 1 %1").arg(3 * page),
                     QStringLiteral("100 firefox-esr 80 500 %1").arg(10 * page),
                     QStringLiteral("101 a) (b\nc 2 600 %1").arg(page),
                     QStringLiteral("2 kthreadd 0 2 0"),
                 }));
        QCOMPARE(list.machine_time, std::uint64_t{1000});
        QCOMPARE(list.machine_idle, std::uint64_t{700});
    }

    // A program that replaced itself, or a pid given to a new process, is
    // named anew; one that only rewrote its arguments keeps its name.
    void names_follow_a_new_program()
    {
        QTemporaryDir dir;
        const std::string root = root_of(dir);
        process_tree::write_machine(root, 300, 700);
        process_tree::write_process(root, 10, "sh", "/bin/sh", 1, 100, 1);
        process_tree::write_process(root, 11, "python3", "python3", 1, 100, 1);
        process_tree::write_process(root, 12, "chrome", "/opt/chrome/chrome", 1, 100, 1);
        LinuxProcessList reader(root);
        QCOMPARE(reader.read().count, std::size_t{3});
        process_tree::write_process(root, 10, "make", "/usr/bin/make", 2, 100, 1);
        process_tree::write_process(root, 11, "python3", "/usr/bin/black", 2, 200, 1);
        process_tree::write_process(root, 12, "chrome", "chrome --type=renderer", 2, 100, 1);
        QStringList names;
        const ProcessList& list = reader.read();
        for (std::size_t i = 0; i < list.count; ++i)
            names << QString::fromStdString(list.processes[i].name);
        names.sort();
        QCOMPARE(names, QStringList({"black", "chrome", "make"}));
    }

    void no_proc_gives_an_empty_list()
    {
        QTemporaryDir dir;
        LinuxProcessList reader(root_of(dir));
        const ProcessList& list = reader.read();
        QCOMPARE(list.count, std::size_t{0});
        QCOMPARE(list.machine_time, std::uint64_t{0});
    }

    // A thousand processes: the listing outgrows its first room, and once
    // the reader has grown to them a reading allocates nothing.
    void thousand_processes_warm_reading_allocates_nothing()
    {
        QTemporaryDir dir;
        const std::string root = root_of(dir);
        process_tree::write_machine(root, 300, 700);
        const auto write_all = [&root](std::uint64_t ticks) {
            for (std::uint64_t pid = 1000; pid < 2000; ++pid)
                process_tree::write_process(root, pid, "worker",
                                            "/usr/bin/worker-" + std::to_string(pid % 7) +
                                                std::string("\0--flag\0", 8),
                                            ticks, pid, 4);
        };
        write_all(10);
        LinuxProcessList reader(root);
        QCOMPARE(reader.read().count, std::size_t{1000});
        write_all(99);
        const long before = allocations;
        const ProcessList& list = reader.read();
        const long made = allocations - before;
        QCOMPARE(list.count, std::size_t{1000});
        QCOMPARE(list.processes.front().cpu_time, std::uint64_t{198});
        QCOMPARE(made, 0L);
    }
};

QTEST_GUILESS_MAIN(TestProcessList)
#include "test_process_list.moc"
