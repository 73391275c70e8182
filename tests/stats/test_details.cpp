#include "settings/config_manager.h"
#include "stats/battery_time.h"
#include "stats/core_loads.h"
#include "stats/figure_history.h"
#include "stats/history_text.h"
#include "stats/module_details.h"
#include "stats/module_table.h"
#include "stats/sampler.h"
#include "support/scripted_readers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// "1 2 _ 4": the ring's points from the oldest, "_" for a gap.
QString points_of(const HistoryRing& ring)
{
    QStringList points;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::optional<double> point = ring.at(i);
        points << (point ? QString::number(*point) : QStringLiteral("_"));
    }
    return points.join(' ');
}

// "1 _ 3" as values, a gap for "_".
std::vector<std::optional<double>> values_of(const QString& text)
{
    std::vector<std::optional<double>> values;
    for (const QString& each : text.split(' ', Qt::SkipEmptyParts))
        values.push_back(each == QLatin1String("_") ? std::nullopt
                                                    : std::optional<double>(each.toDouble()));
    return values;
}

} // namespace

class TestDetails : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<ConfigManager> cfg;
    ScriptedStats stats;
    ScriptedClock clock;
    ScriptedDetails system;

    const ModuleDescriptor& module(const char* key) { return *find_module(key); }

    QStringList details_of(const char* key, DetailsReader& reader)
    {
        ModuleDetails details;
        reader.read(module(key), details);
        return details.lines;
    }

private slots:
    void init()
    {
        QFile::remove(dir.filePath("settings.json"));
        cfg = std::make_unique<ConfigManager>(dir.filePath("settings.json").toStdString());
        stats = ScriptedStats();
        clock = ScriptedClock();
        system = ScriptedDetails();
    }

    // The ring keeps the last 120 ticks, oldest first, whatever came before.
    void ring_keeps_the_last_two_minutes_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("oldest");
        QTest::newRow("none") << 0 << 0 << -1;
        QTest::newRow("one") << 1 << 1 << 0;
        QTest::newRow("one short of full") << 119 << 119 << 0;
        QTest::newRow("full") << 120 << 120 << 0;
        QTest::newRow("one past full") << 121 << 120 << 1;
        QTest::newRow("long after") << 500 << 120 << 380;
    }

    void ring_keeps_the_last_two_minutes()
    {
        QFETCH(int, ticks);
        QFETCH(int, kept);
        QFETCH(int, oldest);
        HistoryRing ring;
        for (int n = 0; n < ticks; ++n)
            ring.push(n);
        QCOMPARE(int(ring.size()), kept);
        QVERIFY(!ring.at(ring.size()));
        if (kept == 0) {
            QVERIFY(!ring.summary());
            return;
        }
        QCOMPARE(*ring.at(0), double(oldest));
        QCOMPARE(*ring.at(ring.size() - 1), double(ticks - 1));
        QCOMPARE(ring.summary()->lowest, double(oldest));
        QCOMPARE(ring.summary()->highest, double(ticks - 1));
        QCOMPARE(ring.summary()->mean, (oldest + ticks - 1) / 2.0);
    }

    // A tick without a value is a gap, left out of the summary, never a 0.
    void gaps_stay_gaps_data()
    {
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QString>("lowest_mean_highest");
        QTest::newRow("gap between") << "10 _ 30"
                                     << "10 20 30";
        QTest::newRow("gap first") << "_ 50 70"
                                   << "50 60 70";
        QTest::newRow("all gaps") << "_ _"
                                  << "";
        QTest::newRow("negative degrees") << "-7 _ 5"
                                          << "-7 -1 5";
    }

    void gaps_stay_gaps()
    {
        QFETCH(QString, pushed);
        QFETCH(QString, lowest_mean_highest);
        HistoryRing ring;
        for (const std::optional<double>& value : values_of(pushed))
            ring.push(value);
        ring.push(std::nan("")); // a reading that is no number is a gap too
        QCOMPARE(points_of(ring), pushed + QStringLiteral(" _"));
        const std::optional<HistorySummary> summary = ring.summary();
        QCOMPARE(summary.has_value(), !lowest_mean_highest.isEmpty());
        if (summary)
            QCOMPARE(QStringLiteral("%1 %2 %3")
                         .arg(summary->lowest)
                         .arg(summary->mean)
                         .arg(summary->highest),
                     lowest_mean_highest);
    }

    // The sampler's tick writes every module's ring: a point for a module
    // shown, a gap for one switched off or failing, two lines for the
    // network; a switched-off module keeps its earlier points.
    void sampler_records_each_module()
    {
        ScriptedSampler sampler(stats, clock);
        cfg->set(SettingKey::SHOW_DISK, true);
        cfg->set(SettingKey::SHOW_NET, true);
        stats.cpu = 12.5;
        stats.disk = 40.0;
        for (int n = 0; n < 3; ++n) {
            if (n == 1) {
                cfg->set(SettingKey::SHOW_CPU, false);
                stats.disk.reset();
            }
            if (n == 2)
                cfg->set(SettingKey::SHOW_CPU, true);
            clock.time += 2.0;
            stats.net.received += 2000;
            stats.net.sent += 600;
            sampler.take_sample(*cfg);
        }
        const FigureHistory& history = sampler.history();
        auto module = [](const char* key) -> const ModuleDescriptor& { return *find_module(key); };
        QCOMPARE(points_of(history.first_line(module("cpu"))), QStringLiteral("12.5 _ 12.5"));
        QCOMPARE(points_of(history.first_line(module("disk"))), QStringLiteral("40 _ _"));
        QCOMPARE(points_of(history.first_line(module("net"))), QStringLiteral("1000 1000 1000"));
        QCOMPARE(points_of(*history.second_line(module("net"))), QStringLiteral("300 300 300"));
        QCOMPARE(points_of(history.first_line(module("gpu"))), QStringLiteral("_ _ _"));
        QVERIFY(!history.second_line(module("cpu")));
    }

    void summary_texts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("percent") << "cpu"
                                 << "3 _ 48.6 12"
                                 << "" << QStringList{"high 49%", "mean 21%", "low 3%"};
        QTest::newRow("degrees") << "temp"
                                 << "54.4 61"
                                 << "" << QStringList{"high 61°C", "mean 58°C", "low 54°C"};
        QTest::newRow("rates") << "net"
                               << "0 3072"
                               << "512 512"
                               << QStringList{"high ↓3.0K/s ↑512.0/s", "mean ↓1.5K/s ↑512.0/s",
                                              "low ↓0.0/s ↑512.0/s"};
        QTest::newRow("nothing yet") << "ram"
                                     << "_ _"
                                     << "" << QStringList{"no figure yet"};
    }

    void summary_texts()
    {
        QFETCH(QString, key);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, lines);
        // Scripted ticks straight into the history.
        FigureHistory history;
        const ModuleDescriptor& shown = module(key.toLatin1().constData());
        const auto firsts = values_of(first);
        const auto seconds = values_of(second);
        for (std::size_t i = 0; i < firsts.size(); ++i) {
            StatsSample sample;
            ModuleFigures figures;
            figures.amount = firsts[i];
            if (i < seconds.size())
                figures.second_amount = seconds[i];
            sample.put(shown, figures);
            history.record(sample);
        }
        QCOMPARE(summary_lines(shown, history), lines);
    }

    // The mean of the last rates, forgotten when the state changes.
    void battery_time_data()
    {
        QTest::addColumn<QString>("readings"); // state remaining full rate, ";" between
        QTest::addColumn<QString>("last_time");
        QTest::newRow("discharging") << "D 30 60 10"
                                     << "3 h 00 min";
        QTest::newRow("smoothed over the rates") << "D 30 60 10; D 30 60 20"
                                                 << "2 h 00 min";
        QTest::newRow("charging to full") << "C 45 60 20"
                                          << "45 min";
        QTest::newRow("a new state forgets") << "D 30 60 60; C 30 60 10"
                                             << "3 h 00 min";
        QTest::newRow("no rate yet") << "D 30 60 0"
                                     << "";
        QTest::newRow("a missing rate keeps the others") << "D 30 60 15; D 30 60 0"
                                                         << "2 h 00 min";
        QTest::newRow("full has no time") << "F 60 60 0"
                                          << "";
        QTest::newRow("not charging has no time") << "N 50 60 3"
                                                  << "";
        QTest::newRow("a trickle is no time") << "D 30 60 0.001"
                                              << "";
        QTest::newRow("almost empty") << "D 0.05 60 10"
                                      << "under a minute";
    }

    void battery_time()
    {
        QFETCH(QString, readings);
        QFETCH(QString, last_time);
        BatteryTime time;
        std::optional<double> hours;
        for (const QString& reading : readings.split(';')) {
            const QStringList parts = reading.split(' ', Qt::SkipEmptyParts);
            const QString code = parts[0];
            const BatteryState state = code == "D" ? BatteryState::DISCHARGING
                : code == "C"                      ? BatteryState::CHARGING
                : code == "F"                      ? BatteryState::FULL
                                                   : BatteryState::NOT_CHARGING;
            hours = time.next(BatteryDetails{state, parts[1].toDouble(), parts[2].toDouble(),
                                             parts[3].toDouble()});
        }
        const std::optional<QString> text = hours ? duration_text(*hours) : std::nullopt;
        QCOMPARE(text.value_or(QString()), last_time);
    }

    // Each core's load from two readings of its own; a core without a
    // baseline is not measured yet, and a restart forgets the baseline.
    void core_loads()
    {
        ScriptedCpu cpu(stats, system);
        CoreLoads loads;
        std::vector<double> shares;
        QVERIFY(loads.next(cpu, shares));
        QCOMPARE(int(shares.size()), 2);
        QVERIFY(std::isnan(shares[0]) && std::isnan(shares[1]));
        system.cores = {{2000, 750}, {1500, 1400}, {10, 5}}; // a core came
        QVERIFY(loads.next(cpu, shares));
        QCOMPARE(shares[0], 75.0);
        QCOMPARE(shares[1], 0.0);
        QVERIFY(std::isnan(shares[2]));
        system.cores = {{1000, 100}, {1600, 1450}, {20, 10}}; // counters went back
        QVERIFY(loads.next(cpu, shares));
        QVERIFY(std::isnan(shares[0]));
        QCOMPARE(shares[1], 50.0);
        loads.restart();
        QVERIFY(loads.next(cpu, shares));
        QVERIFY(std::isnan(shares[1]));
        system.cores_fail = true;
        QVERIFY(!loads.next(cpu, shares));
        QVERIFY(shares.empty());
    }

    void detail_lines_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("cpu") << "cpu"
                             << QStringList{"2 logical cores", "Load average 0.50, 0.25, 0.13"};
        QTest::newRow("ram") << "ram"
                             << QStringList{"Used 4.0 GiB of 16.0 GiB", "Swap 0.5 GiB of 2.0 GiB"};
        QTest::newRow("disk") << "disk"
                              << QStringList{"/dev/sda2 (/)", "Used 120.0 GiB", "Free 80.0 GiB",
                                             "Total 200.0 GiB"};
        QTest::newRow("no battery") << "bat" << QStringList{"AC"};
        QTest::newRow("no sensor") << "temp" << QStringList{"No temperature sensor found"};
        QTest::newRow("no gpu") << "gpu" << QStringList{"No GPU found"};
    }

    void detail_lines()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, lines);
        ScriptedSampler sampler(stats, system, clock);
        DetailsReader reader(sampler.figure_set);
        reader.start();
        QCOMPARE(details_of(key.toLatin1().constData(), reader), lines);
    }

    // What a machine may lack or fail to read says so, and the rest shows.
    void detail_lines_of_a_sparse_machine()
    {
        ScriptedSampler sampler(stats, system, clock);
        DetailsReader reader(sampler.figure_set);
        system.cores_fail = true;
        system.load.reset();
        system.memory_state = MemoryDetails{1ULL << 30, 4ULL << 30, "Commit", 0, 0};
        system.volume.reset();
        system.battery_state = BatteryDetails{BatteryState::DISCHARGING, 20, 40, 10};
        QCOMPARE(details_of("cpu", reader), QStringList{"Each core's load cannot be read"});
        QCOMPARE(details_of("ram", reader),
                 (QStringList{"Used 1.0 GiB of 4.0 GiB", "Commit: none"}));
        QCOMPARE(details_of("disk", reader), QStringList{"The system volume cannot be read"});
        QCOMPARE(details_of("bat", reader), (QStringList{"Discharging", "2 h 00 min to empty"}));
        system.memory_state.reset();
        QCOMPARE(details_of("ram", reader), QStringList{"Memory cannot be read"});
    }

    // The sensor read first, then every candidate, a failed one as "--".
    void candidates_listed()
    {
        ScriptedSampler sampler(stats, system, clock);
        DetailsReader reader(sampler.figure_set);
        system.temperatures = Candidates{
            {{"coretemp Package id 0", 54.4}, {"acpitz", std::nullopt}, {"nvme Composite", 38.6}},
            0};
        system.gpus = Candidates{{{"card0 amdgpu", 12.0}, {"NVIDIA GeForce", 71.5}}, 1};
        QCOMPARE(details_of("temp", reader),
                 (QStringList{"Reading coretemp Package id 0", "coretemp Package id 0  54°C",
                              "acpitz  --", "nvme Composite  39°C"}));
        QCOMPARE(
            details_of("gpu", reader),
            (QStringList{"Reading NVIDIA GeForce", "card0 amdgpu  12%", "NVIDIA GeForce  72%"}));
        // A chosen index past the list reads as none chosen.
        system.gpus.chosen = 7;
        QCOMPARE(details_of("gpu", reader).first(), QStringLiteral("No GPU found"));
    }

    // Each disk of the last tick with its rates and busy share, then the
    // bytes read and written since the panel started.
    void disk_activity_lines()
    {
        cfg->set(SettingKey::SHOW_IO, true);
        ScriptedSampler sampler(stats, system, clock);
        DetailsReader reader(sampler.figure_set);
        stats.disk_activity.missing = "no disk found";
        sampler.take_sample(*cfg);
        QCOMPARE(details_of("io", reader), QStringList{"No disk found"});
        stats.disk_activity.missing.clear();
        stats.disk_activity.disks = {{"sda", 2048, 512, 12.6}, {"sdb", 0, 1048576, 99.9}};
        stats.disk_activity.seconds = 2.0;
        sampler.take_sample(*cfg);
        sampler.take_sample(*cfg);
        QCOMPARE(details_of("io", reader),
                 (QStringList{"sda  R 2.0K/s W 512.0/s  busy 12%",
                              "sdb  R 0.0/s W 1024.0K/s  busy 99%", "Since start R 8.0K W 4.0M"}));
        stats.disk_activity.disks.clear();
        stats.disk_activity.seconds = 0.0;
        sampler.take_sample(*cfg);
        QCOMPARE(details_of("io", reader),
                 (QStringList{"No disk measured yet", "Since start R 8.0K W 4.0M"}));
    }

    // Each interface's rate over the last tick, and what the panel counted
    // since it started.
    void network_lines()
    {
        cfg->set(SettingKey::SHOW_NET, true);
        ScriptedSampler sampler(stats, system, clock);
        DetailsReader reader(sampler.figure_set);
        QCOMPARE(details_of("net", reader),
                 (QStringList{"No interface measured yet", "Since start ↓0.0 ↑0.0"}));
        stats.more_interfaces = {{"wlan0", 0, 0}};
        sampler.take_sample(*cfg);
        stats.net = {3072, 1024};
        stats.more_interfaces = {{"wlan0", 6144, 0}};
        clock.time += 2.0;
        sampler.take_sample(*cfg);
        QCOMPARE(details_of("net", reader),
                 (QStringList{"eth0  ↓1.5K/s ↑512.0/s", "wlan0  ↓3.0K/s ↑0.0/s",
                              "Since start ↓9.0K ↑1024.0"}));
    }
};

QTEST_GUILESS_MAIN(TestDetails)
#include "test_details.moc"
