// What an alert records of itself: the two process snapshots around its
// sustain window (and none besides), the programs behind it by processor
// share or by memory, its peak and duration, and the last five of a figure
// as its card lists them.

#include "settings/config_manager.h"
#include "stats/alert_text.h"
#include "stats/figure_alerts.h"
#include "stats/module_table.h"
#include "stats/sampler.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

int reads = 0;

// Each reading is a second of a busy machine: of its 1000 units of
// processor time, firefox-esr takes 610, cc1plus 300, make 20 and bash 5.
class SteadyMachine final : public ProcessListReader {
public:
    const ProcessList& read() override
    {
        ++reads;
        const std::uint64_t k = std::uint64_t(reads);
        constexpr std::uint64_t MIB = 1024 * 1024;
        list.processes = {{1, 1, 610 * k, 2048 * MIB, "firefox-esr"},
                          {2, 1, 300 * k, 600 * MIB, "/usr/lib/gcc/cc1plus"},
                          {3, 1, 20 * k, 10 * MIB, "make"},
                          {4, 1, 5 * k, 5 * MIB, "bash"}};
        list.processes[1].name = "cc1plus";
        list.count = list.processes.size();
        list.machine_time = 1000 * k;
        return list;
    }

private:
    ProcessList list;
};

std::unique_ptr<ProcessListReader> steady_machine()
{
    return std::make_unique<SteadyMachine>();
}

// 14:02:11 UTC
const std::chrono::system_clock::time_point WALL_START{std::chrono::seconds(1767535331)};

StatsSample sample_of(const ModuleDescriptor& module, const QString& token)
{
    StatsSample sample;
    ModuleFigures figures;
    if (token != QStringLiteral("--"))
        figures.amount = token.toDouble();
    sample.put(module, figures);
    return sample;
}

struct Run {
    // The ticks at which an alert's record was complete.
    QList<int> news_at;
};

// Feeds the module one token a second ("95", "--" for no figure).
Run run_ticks(FigureAlerts& alerts, const ModuleDescriptor& module, const QString& ticks,
              int first_second = 0)
{
    Run run;
    int second = first_second;
    for (const QString& token : ticks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        alerts.update(sample_of(module, token),
                      AlertState::Clock::time_point{} + std::chrono::seconds(second),
                      WALL_START + std::chrono::seconds(second));
        if (!alerts.news().empty())
            run.news_at << second;
        ++second;
    }
    return run;
}

} // namespace

class TestAlertRecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("TZ", "UTC"); }

    void snapshots_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<int>("process_reads");
        QTest::addColumn<QList<int>>("news_at");
        QTest::addColumn<QString>("newest");

        // Reaches 90 at 1 (first snapshot), alerts at 4 (second), ends at 9
        // after three calm seconds.
        QTest::newRow("cpu over its sustain window")
            << "cpu" << QByteArray(R"({"cpu_alert_seconds": 3})") << "50 95 97 96 95 91 50 50 50 50"
            << 2 << QList<int>{4}
            << "14:02:12 · 97 % for 4 s · firefox-esr 61 %, cc1plus 30 %, make 2 %";
        QTest::newRow("cpu falls back before its alert")
            << "cpu" << QByteArray(R"({"cpu_alert_seconds": 3})") << "50 95 95 50 50 95" << 2
            << QList<int>{} << "";
        QTest::newRow("a gap starts the window anew")
            << "cpu" << QByteArray(R"({"cpu_alert_seconds": 3})") << "95 95 -- 95 95 95 95" << 3
            << QList<int>{6}
            << "14:02:14 · 95 % for 3 s so far · firefox-esr 61 %, cc1plus 30 %, make 2 %";
        QTest::newRow("no sustain: the window is the next second")
            << "cpu" << QByteArray(R"({"cpu_alert_seconds": 0})") << "50 95 92" << 2
            << QList<int>{2}
            << "14:02:12 · 95 % for 1 s so far · firefox-esr 61 %, cc1plus 30 %, make 2 %";
        QTest::newRow("ram by memory as it starts")
            << "ram" << QByteArray(R"({"ram_alert_seconds": 2})") << "50 95 95 95 95" << 1
            << QList<int>{3}
            << "14:02:12 · 95 % for 3 s so far · firefox-esr 2.0 GiB, cc1plus 600 MiB, make 10 MiB";
        QTest::newRow("disk space has no programs")
            << "disk" << QByteArray(R"({"disk_alert_seconds": 2})") << "50 96 96 97" << 0
            << QList<int>{3} << "14:02:12 · 97 % for 2 s so far";
        QTest::newRow("a battery's lowest charge")
            << "bat" << QByteArray(R"({"bat_alert_seconds": 2})") << "50 12 10 11 14" << 2
            << QList<int>{3}
            << "14:02:12 · 10 % for 3 s so far · firefox-esr 61 %, cc1plus 30 %, make 2 %";
        QTest::newRow("degrees as the block shows them")
            << "temp" << QByteArray(R"({"temp_alert_seconds": 0})") << "89.4 91.6 90.2" << 2
            << QList<int>{2}
            << "14:02:12 · 92 °C for 1 s so far · firefox-esr 61 %, cc1plus 30 %, make 2 %";
        QTest::newRow("never at its level: nothing read")
            << "cpu" << QByteArray("{}") << "50 60 89 -- 70" << 0 << QList<int>{} << "";
    }

    void snapshots()
    {
        QFETCH(QString, module);
        QFETCH(QByteArray, settings);
        QFETCH(QString, ticks);
        QFETCH(int, process_reads);
        QFETCH(QList<int>, news_at);
        QFETCH(QString, newest);

        QTemporaryDir dir;
        const ConfigManager cfg(dir.filePath(QStringLiteral("unwritten.json")).toStdString(),
                                settings.toStdString());
        FigureAlerts alerts(cfg, &steady_machine);
        const ModuleDescriptor& shown = *find_module(module.toStdString());
        reads = 0;
        const Run run = run_ticks(alerts, shown, ticks);
        QCOMPARE(reads, process_reads);
        QCOMPARE(run.news_at, news_at);
        const std::vector<AlertRecord>& records = alerts.records_of(shown);
        QCOMPARE(alert_lines(shown, records).join(QLatin1Char('\n')), newest);
    }

    // A figure keeps its last five alerts, newest first; the sixth pushes
    // out the oldest.
    void the_last_five()
    {
        QTemporaryDir dir;
        const ConfigManager cfg(dir.filePath(QStringLiteral("unwritten.json")).toStdString(),
                                R"({"disk_alert_seconds": 0})");
        FigureAlerts alerts(cfg, &steady_machine);
        const ModuleDescriptor& disk = *find_module("disk");
        int second = 0;
        for (int peak = 96; peak <= 101; ++peak) {
            run_ticks(alerts, disk, QStringLiteral("%1 50 50 50 50").arg(peak), second);
            second += 60;
        }
        QCOMPARE(alert_lines(disk, alerts.records_of(disk)),
                 QStringList({"14:07:11 · 101 % for 0 s", "14:06:11 · 100 % for 0 s",
                              "14:05:11 · 99 % for 0 s", "14:04:11 · 98 % for 0 s",
                              "14:03:11 · 97 % for 0 s"}));
        QVERIFY(alerts.records_of(*find_module("net")).empty());
    }

    // A module switched off ends its alert: the record stops running.
    void a_module_switched_off_ends_its_record()
    {
        QTemporaryDir dir;
        const ConfigManager cfg(dir.filePath(QStringLiteral("unwritten.json")).toStdString(),
                                R"({"cpu_alert_seconds": 0})");
        FigureAlerts alerts(cfg, &steady_machine);
        const ModuleDescriptor& cpu = *find_module("cpu");
        run_ticks(alerts, cpu, QStringLiteral("95"));
        alerts.update(StatsSample(), AlertState::Clock::time_point{} + std::chrono::seconds(1));
        QCOMPARE(alert_lines(cpu, alerts.records_of(cpu)),
                 QStringList({"14:02:11 · 95 % for 0 s"}));
    }

    void durations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("seconds") << 59 << "CPU 95 % for 59 s";
        QTest::newRow("minutes") << 200 << "CPU 95 % for 3 min 20 s";
        QTest::newRow("hours") << 3725 << "CPU 95 % for 1 h 2 min";
    }

    void durations()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        AlertRecord record;
        record.peak = 95.7;
        record.last_at_level = record.reached + std::chrono::seconds(seconds);
        QCOMPARE(alert_summary(*find_module("cpu"), record), shown);
    }
};

QTEST_GUILESS_MAIN(TestAlertRecord)
#include "test_alert_record.moc"
