#include "support/scripted_readers.h"
#include "settings/config_manager.h"
#include "stats/module_table.h"
#include "stats/net_rate.h"
#include "stats/sampler.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// What the five blocks show, as the row keeps it from tick to tick: "--"
// and an unset bar (-1) at first, and each part of a sample's figures
// replacing what was shown.
struct Shown {
    std::map<std::string, QString> texts;
    std::map<std::string, int> bars;

    Shown()
    {
        for (const ModuleDescriptor& module : module_table()) {
            texts[module.key] = QStringLiteral("--");
            bars[module.key] = -1;
        }
    }
    void take(const StatsSample& sample)
    {
        for (const ModuleDescriptor& module : module_table()) {
            const ModuleFigures* figures = sample.find(module);
            if (figures && figures->text)
                texts[module.key] = *figures->text;
            if (figures && figures->bar)
                bars[module.key] = *figures->bar;
        }
    }
    QString text(const char* key) const { return texts.at(key); }
    int bar(const char* key) const { return bars.at(key); }
};

} // namespace

class TestSampler : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<ConfigManager> cfg;
    ScriptedStats stats;
    ScriptedClock clock;
    std::unique_ptr<Shown> blocks;

    // "eth0=1/2 wlan0=3/4": the interfaces the stats give, eth0 first.
    void script_interfaces(const QString& list)
    {
        stats.more_interfaces.clear();
        for (const QString& entry : list.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(QRegularExpression("[=/]"));
            const InterfaceBytes bytes{parts[0].toStdString(), parts[1].toULongLong(),
                                       parts[2].toULongLong()};
            if (bytes.name == "eth0")
                stats.net = {bytes.received, bytes.sent};
            else
                stats.more_interfaces.push_back(bytes);
        }
    }

    static QString listed_rates(const NetRate& net)
    {
        std::vector<InterfaceRate> rates;
        net.interface_rates(rates);
        QStringList entries;
        for (const InterfaceRate& rate : rates)
            entries << QStringLiteral("%1=%2/%3")
                           .arg(QString::fromLatin1(rate.name.data(), int(rate.name.size())))
                           .arg(rate.received)
                           .arg(rate.sent);
        return entries.join(' ');
    }

    // Only the module of `key` on; none for an unknown key.
    void only(const char* key)
    {
        for (const ModuleDescriptor& module : module_table())
            cfg->set(module.visibility_key, std::string(module.key) == key);
    }

private slots:
    void init()
    {
        // Each test starts from the defaults.
        QFile::remove(dir.filePath("settings.json"));
        cfg = std::make_unique<ConfigManager>(dir.filePath("settings.json").toStdString());
        stats = ScriptedStats();
        clock = ScriptedClock();
        blocks = std::make_unique<Shown>();
    }

    void format_bytes_table_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("text");
        const std::pair<double, const char*> rows[] = {
            {0, "0.0"},
            {0.04, "0.0"},
            {0.05, "0.1"},
            {1023, "1023.0"},
            {1023.96, "1024.0"},
            {1024, "1024.0"},
            {1025, "1.0K"},
            {1076, "1.1K"},
            {1280, "1.2K"},
            {1536, "1.5K"},
            {1792, "1.8K"},
            {102400, "100.0K"},
            {1048575, "1024.0K"},
            {1048576, "1024.0K"},
            {1048577, "1.0M"},
            {1310720, "1.2M"},
            {1073741824, "1024.0M"},
            {1073741825, "1.0G"},
            {5000000000, "4.7G"},
            {5000000000000, "4656.6G"},
            {-5, "-5.0"},
            {-2048, "-2048.0"},
            {-0.04, "-0.0"},
            {1.25, "1.2"},
            {1.75, "1.8"},
        };
        for (const auto& [size, text] : rows)
            QTest::newRow(text) << size << QString::fromLatin1(text);
    }
    void format_bytes_table()
    {
        QFETCH(double, size);
        QFETCH(QString, text);
        QCOMPARE(format_bytes(size), text);
    }

    void baseline_takes_counters_then_clock()
    {
        only("net");
        stats.net = {5, 6};
        clock.log = &stats.calls;
        ScriptedSampler sampler(stats, clock);
        QCOMPARE(stats.calls, (std::vector<std::string>{"net", "clock"}));
        // The next tick measures from that baseline.
        stats.net = {5 + 2048, 6};
        clock.time += 1;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("net"), QStringLiteral("\u21932.0K \u21910.0"));
    }

    void percent_modules_data()
    {
        QTest::addColumn<double>("reading");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("text");
        QTest::newRow("37.9") << 37.9 << 37 << "37%";
        QTest::newRow("100") << 100.0 << 100 << "100%";
        QTest::newRow("0.4") << 0.4 << 0 << "0%";
    }
    void percent_modules()
    {
        QFETCH(double, reading);
        QFETCH(int, bar);
        QFETCH(QString, text);
        cfg->set(SettingKey::SHOW_DISK, true);
        stats.cpu = stats.memory = reading;
        stats.disk = reading;
        ScriptedSampler sampler(stats, clock);
        blocks->take(sampler.take_sample(*cfg));
        for (const char* key : {"cpu", "ram", "disk"}) {
            QCOMPARE(blocks->bar(key), bar);
            QCOMPARE(blocks->text(key), text);
        }
        QCOMPARE(std::count(stats.calls.begin(), stats.calls.end(), "disk"), 1);
    }

    void failing_disk_keeps_its_block_and_the_tick_goes_on()
    {
        for (const SettingKey key :
             {SettingKey::SHOW_DISK, SettingKey::SHOW_NET, SettingKey::SHOW_BAT})
            cfg->set(key, true);
        ScriptedSampler sampler(stats, clock);
        clock.time += 1;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("disk"), QStringLiteral("--"));
        QCOMPARE(blocks->bar("disk"), -1); // never set: Qt's reset state
        QCOMPARE(blocks->text("net"), QStringLiteral("\u21930.0 \u21910.0"));
        QCOMPARE(blocks->text("bat"), QStringLiteral("AC"));
    }

    void modules_that_are_off_ask_nothing()
    {
        only("none");
        stats.net = {100, 100};
        ScriptedSampler sampler(stats, clock);
        stats.calls.clear();
        stats.net = {999, 999};
        clock.time += 5;
        const StatsSample sample = sampler.take_sample(*cfg);
        QVERIFY(stats.calls.empty());
        for (const ModuleDescriptor& module : module_table())
            QVERIFY(!sample.find(module));
        // The baseline is still the one from the start: the rate averages
        // over the five seconds.
        only("net");
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("net"), QStringLiteral("\u2193179.8 \u2191179.8"));
    }

    void network_rates_data()
    {
        QTest::addColumn<quint64>("rx0");
        QTest::addColumn<quint64>("tx0");
        QTest::addColumn<quint64>("rx1");
        QTest::addColumn<quint64>("tx1");
        QTest::addColumn<double>("dt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar"); // 55 is the value before the tick: left alone
        QTest::newRow("150K") << 1000000ull << 500000ull << 1153600ull << 520480ull << 1.0
                              << "\u2193150.0K \u219120.0K" << 0;
        QTest::newRow("half second") << 1000000ull << 500000ull << 13000000ull << 600000ull << 0.5
                                     << "\u219322.9M \u2191195.3K" << 100;
        QTest::newRow("idle") << 1000000ull << 500000ull << 1000000ull << 500000ull << 1.0
                              << "\u21930.0 \u21910.0" << 0;
        QTest::newRow("full scale")
            << 0ull << 0ull << 20971520ull << 0ull << 1.0 << "\u219320.0M \u21910.0" << 100;
        QTest::newRow("just below")
            << 0ull << 0ull << 20971519ull << 0ull << 1.0 << "\u219320.0M \u21910.0" << 99;
        QTest::newRow("one percent")
            << 0ull << 0ull << 209716ull << 0ull << 1.0 << "\u2193204.8K \u21910.0" << 1;
        QTest::newRow("under one")
            << 0ull << 0ull << 209715ull << 0ull << 1.0 << "\u2193204.8K \u21910.0" << 0;
        QTest::newRow("double scale") << 0ull << 0ull << 20971520ull << 20971520ull << 1.0
                                      << "\u219320.0M \u219120.0M" << 100;
        // A count that went down belongs to an interface that came anew.
        QTest::newRow("small reset")
            << 4096ull << 0ull << 2048ull << 0ull << 1.0 << "\u21930.0 \u21910.0" << 0;
        QTest::newRow("big reset")
            << 1048576ull << 0ull << 0ull << 0ull << 1.0 << "\u21930.0 \u21910.0" << 0;
    }
    void network_rates()
    {
        QFETCH(quint64, rx0);
        QFETCH(quint64, tx0);
        QFETCH(quint64, rx1);
        QFETCH(quint64, tx1);
        QFETCH(double, dt);
        QFETCH(QString, text);
        QFETCH(int, bar);
        only("net");
        stats.net = {rx0, tx0};
        ScriptedSampler sampler(stats, clock);
        blocks->bars["net"] = 55;
        stats.net = {rx1, tx1};
        clock.time += dt;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("net"), text);
        QCOMPARE(blocks->bar("net"), bar);
        // The new counters and time are the next tick's baseline.
        stats.net = {rx1 + 2048, tx1};
        clock.time += 1;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("net"), QStringLiteral("\u21932.0K \u21910.0"));
    }

    // A read of the counters that fails shows "--" and keeps the last good
    // counters and their time: no jump is shown, and the next good read
    // gives the average since them. Received counts, one a second, -1 for a
    // failed read; the first is the start-up baseline.
    void failed_counter_reads_show_no_jump_data()
    {
        QTest::addColumn<QList<qint64>>("received");
        QTest::addColumn<QStringList>("texts");
        const QString k2 = QStringLiteral("\u21932.0K \u21910.0");
        QTest::newRow("one failed read")
            << QList<qint64>{1 << 30, (1 << 30) + 2048, -1, (1 << 30) + 6144}
            << QStringList{k2, "--", k2};
        QTest::newRow("several in a row")
            << QList<qint64>{4096, 4096 + 2048, -1, -1, 4096 + 4 * 2048, 4096 + 5 * 2048}
            << QStringList{k2, "--", "--", k2, k2};
        QTest::newRow("none at start-up")
            << QList<qint64>{-1, 1 << 30, (1 << 30) + 2048, -1, (1 << 30) + 6144}
            << QStringList{"--", k2, "--", k2};
    }
    void failed_counter_reads_show_no_jump()
    {
        QFETCH(QList<qint64>, received);
        QFETCH(QStringList, texts);
        only("net");
        auto script = [&](qint64 count) {
            stats.net_fails = count < 0;
            stats.net = {static_cast<std::uint64_t>(std::max<qint64>(count, 0)), 0};
        };
        script(received.front());
        ScriptedSampler sampler(stats, clock);
        for (int tick = 1; tick < received.size(); ++tick) {
            script(received[tick]);
            clock.time += 1;
            blocks->take(sampler.take_sample(*cfg));
            QCOMPARE(blocks->text("net"), texts[tick - 1]);
            QVERIFY(blocks->bar("net") <= 0);
        }
    }

    // A failed read takes down the bar as well as the text: no figure of an
    // earlier tick stays.
    void failed_read_empties_the_bar()
    {
        only("net");
        ScriptedSampler sampler(stats, clock);
        stats.net = {20971520 / 2, 0};
        clock.time += 1;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->bar("net"), 50);
        stats.net_fails = true;
        clock.time += 1;
        const ModuleFigures* figures = sampler.take_sample(*cfg).find(*find_module("net"));
        QVERIFY(figures);
        QCOMPARE(figures->text, QStringLiteral("--"));
        QCOMPARE(figures->bar, 0);
        QVERIFY(figures->unavailable);
    }

    // Each rate is the sum of the growth of the interfaces present in both
    // readings, one second apart: "name=received/sent" each, eth0 first.
    void interfaces_that_come_and_go_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rates");
        const QString k2 = QStringLiteral("\u21932.0K \u21910.0");
        QTest::newRow("a VPN goes down with its large counts")
            << "eth0=0/0 tun0=900000000/900000000"
            << "eth0=2048/0" << k2 << "eth0=2048/0";
        QTest::newRow("a USB adapter comes with counts of its own")
            << "eth0=0/0"
            << "eth0=2048/0 usb0=5000000000/5000000000" << k2 << "eth0=2048/0";
        QTest::newRow("two interfaces add up") << "eth0=0/0 wlan0=0/0"
                                               << "eth0=1024/0 wlan0=1024/2048"
                                               << "\u21932.0K \u21912.0K"
                                               << "eth0=1024/0 wlan0=1024/2048";
        QTest::newRow("matched by name, not place") << "eth0=0/0 wlan0=0/0 usb0=0/0"
                                                    << "eth0=0/0 usb0=2048/0 wlan0=0/1024"
                                                    << "\u21932.0K \u21911024.0"
                                                    << "eth0=0/0 usb0=2048/0 wlan0=0/1024";
        QTest::newRow("a count that went down counts as a new interface")
            << "eth0=4096/0 wlan0=0/0"
            << "eth0=2048/0 wlan0=2048/0" << k2 << "eth0=0/0 wlan0=2048/0";
        QTest::newRow("the largest counts") << "eth0=18446744073709549567/0"
                                            << "eth0=18446744073709551615/0" << k2 << "eth0=2048/0";
        QTest::newRow("the others all replaced") << "eth0=0/0 wg0=5/5"
                                                 << "eth0=0/0 tun0=99999/99999"
                                                 << "\u21930.0 \u21910.0"
                                                 << "eth0=0/0";
    }
    void interfaces_that_come_and_go()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, text);
        QFETCH(QString, rates);
        only("net");
        script_interfaces(before);
        ScriptedSampler sampler(stats, clock);
        ScriptedNetwork network(stats);
        NetRate net(network, clock);
        script_interfaces(after);
        clock.time += 1;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("net"), text);
        QCOMPARE(net.next_figures().text, text);
        QCOMPARE(listed_rates(net), rates);
    }

    // The rates of each interface are those of the last tick, and there are
    // none after a tick without a rate.
    void interface_rates_follow_the_last_tick()
    {
        ScriptedNetwork network(stats);
        NetRate net(network, clock);
        QCOMPARE(listed_rates(net), QString());
        stats.net = {4096, 1024};
        clock.time += 2;
        net.next_figures();
        QCOMPARE(listed_rates(net), QStringLiteral("eth0=2048/512"));
        stats.net_fails = true;
        net.next_figures();
        QCOMPARE(listed_rates(net), QString());
        stats.net_fails = false;
        clock.time -= 1;
        net.next_figures();
        QCOMPARE(listed_rates(net), QString());
    }

    void clock_set_back_shows_nothing_but_renews_the_baseline()
    {
        only("net");
        stats.net = {0, 0};
        ScriptedSampler sampler(stats, clock);
        stats.net = {1024 * 1024, 0};
        clock.time -= 3600;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("net"), QStringLiteral("--"));
        stats.net = {1024 * 1024 + 2048, 0};
        clock.time += 1;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("net"), QStringLiteral("\u21932.0K \u21910.0"));
    }

    void network_switched_on_later_averages_over_the_gap()
    {
        only("none");
        stats.net = {0, 0};
        ScriptedSampler sampler(stats, clock);
        clock.time += 60;
        stats.net = {60 * 2048, 0};
        blocks->take(sampler.take_sample(*cfg));
        only("net");
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("net"), QStringLiteral("\u21932.0K \u21910.0"));
    }

    void battery_texts_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");
        QTest::newRow("on mains") << true << 80.0 << true << true << "80% \u26a1" << 80;
        QTest::newRow("on battery") << true << 80.0 << true << false << "80% " << 80;
        QTest::newRow("real") << true << 57.5 << false << false << "57.5% " << 57;
        QTest::newRow("real whole value") << true << 80.0 << false << true << "80.0% \u26a1" << 80;
        QTest::newRow("no battery") << false << 0.0 << true << false << "AC" << 100;
    }
    void battery_texts()
    {
        QFETCH(bool, present);
        QFETCH(double, percent);
        QFETCH(bool, whole);
        QFETCH(bool, plugged);
        QFETCH(QString, text);
        QFETCH(int, bar);
        only("bat");
        if (present)
            stats.battery_state = BatteryReading{percent, whole, plugged};
        ScriptedSampler sampler(stats, clock);
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("bat"), text);
        QCOMPARE(blocks->bar("bat"), bar);
    }

    // Each row's reading follows one that showed 60 with a full bar, so a
    // missing figure must clear both.
    void machine_dependent_figures_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value"); // NaN: the machine gives none
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");
        const double none = std::nan("");
        QTest::newRow("temperature") << "temp" << 54.4 << "54\u00b0C" << 54;
        QTest::newRow("temperature rounds") << "temp" << 54.5 << "55\u00b0C" << 55;
        QTest::newRow("hot beyond the bar") << "temp" << 104.0 << "104\u00b0C" << 100;
        QTest::newRow("below freezing") << "temp" << -7.2 << "-7\u00b0C" << 0;
        QTest::newRow("no sensor") << "temp" << none << "--" << 0;
        QTest::newRow("gpu") << "gpu" << 37.9 << "37%" << 37;
        QTest::newRow("no gpu") << "gpu" << none << "--" << 0;
    }
    void machine_dependent_figures()
    {
        QFETCH(QString, key);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(int, bar);
        only(key.toLatin1().constData());
        SourcedFigure& figure = key == "temp" ? stats.temperature : stats.gpu;
        figure = SourcedFigure{60.0, "chip", {}};
        ScriptedSampler sampler(stats, clock);
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->bar(key.toLatin1().constData()), 60);

        figure.value.reset();
        if (!std::isnan(value))
            figure.value = value;
        else
            figure.missing = "no sensor found";
        const StatsSample& sample = sampler.take_sample(*cfg);
        blocks->take(sample);
        QCOMPARE(blocks->text(key.toLatin1().constData()), text);
        QCOMPARE(blocks->bar(key.toLatin1().constData()), bar);
        const std::optional<QString> reason =
            sample.find(*find_module(key.toStdString()))->unavailable;
        QCOMPARE(reason.value_or("shown"), std::isnan(value) ? "no sensor found" : "shown");
    }

    // All disks' rates together in the network's units, the bar at the
    // busiest disk's busy share; a reading that measured nothing changes
    // nothing, and a machine without disks shows why.
    void disk_activity_figures_data()
    {
        QTest::addColumn<QStringList>("disks"); // name:read/s:written/s:busy%
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("text"); // empty: nothing shown
        QTest::addColumn<int>("bar");
        QTest::newRow("two disks")
            << QStringList{"sda:1310720:0:12.5", "sdb:0:348160:80"} << 1.0 << ""
            << "R 1.2M W 340.0K" << 80;
        QTest::newRow("idle") << QStringList{"nvme0n1:0:0:0"} << 1.0 << ""
                              << "R 0.0 W 0.0" << 0;
        QTest::newRow("nothing measured yet") << QStringList{} << 0.0 << ""
                                              << "" << -1;
        QTest::newRow("no disk") << QStringList{} << 1.0 << "no disk found"
                                 << "--" << 0;
    }
    void disk_activity_figures()
    {
        QFETCH(QStringList, disks);
        QFETCH(double, seconds);
        QFETCH(QString, missing);
        QFETCH(QString, text);
        QFETCH(int, bar);
        only("io");
        for (const QString& disk : disks) {
            const QStringList parts = disk.split(':');
            stats.disk_activity.disks.push_back(DiskRate{parts[0].toStdString(),
                                                         parts[1].toDouble(), parts[2].toDouble(),
                                                         parts[3].toDouble()});
        }
        stats.disk_activity.seconds = seconds;
        stats.disk_activity.missing = missing.toStdString();
        ScriptedSampler sampler(stats, clock);
        const ModuleFigures* shown = sampler.take_sample(*cfg).find(*find_module("io"));
        QVERIFY(shown);
        QCOMPARE(shown->text.value_or(QString()), text);
        QCOMPARE(shown->bar.value_or(-1), bar);
        QCOMPARE(shown->unavailable.value_or(QString()), missing);
    }

    // The dialog asks why a module shows nothing: from the last tick where
    // the module was on, else from one reading; never for modules that every
    // machine has.
    void unavailable_reason_for_the_dialog()
    {
        only("cpu");
        ScriptedSampler sampler(stats, clock);
        sampler.take_sample(*cfg);
        stats.calls.clear();
        QCOMPARE(sampler.unavailable_reason(*find_module("temp")),
                 std::optional<QString>("no temperature sensor found"));
        QCOMPARE(stats.calls, std::vector<std::string>{"temperature"});
        QCOMPARE(sampler.unavailable_reason(*find_module("cpu")), std::nullopt);
        QCOMPARE(sampler.unavailable_reason(*find_module("net")), std::nullopt);
        QCOMPARE(stats.calls.size(), std::size_t(1));

        only("gpu");
        stats.gpu = SourcedFigure{12.0, "card0", {}};
        sampler.take_sample(*cfg);
        stats.calls.clear();
        QCOMPARE(sampler.unavailable_reason(*find_module("gpu")), std::nullopt);
        QVERIFY(stats.calls.empty());
    }

    void absurd_readings_do_not_break_the_tick()
    {
        only("cpu");
        stats.cpu = std::nan("");
        ScriptedSampler sampler(stats, clock);
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->text("cpu"), QStringLiteral("0%"));
        stats.cpu = 1e300;
        blocks->take(sampler.take_sample(*cfg));
        QCOMPARE(blocks->bar("cpu"), 0); // out of range: the bar keeps its value
    }
};

QTEST_MAIN(TestSampler)
#include "test_sampler.moc"
