// A figure's alert over a run of ticks, one second apart: when it starts,
// when it ends and what leaves it as it is; and the modules' alerts over
// a tick's figures.

#include "settings/config_manager.h"
#include "stats/alert_state.h"
#include "stats/figure_alerts.h"
#include "stats/module_table.h"
#include "stats/sampler.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(AlertSide)

namespace {

// One tick's token: "95" a reading, "--" none, "14m" a reading on mains
// power, "off" the alert switched off, "95@99" a reading after the level
// was set to 99.
struct Tick {
    AlertReading reading;
    bool off = false;
    std::optional<double> new_level;
};

Tick parse_tick(QString token)
{
    Tick tick;
    if (token == QStringLiteral("off")) {
        tick.off = true;
        return tick;
    }
    if (token == QStringLiteral("--"))
        return tick;
    if (const int at = token.indexOf(QLatin1Char('@')); at >= 0) {
        tick.new_level = token.mid(at + 1).toDouble();
        token.truncate(at);
    }
    if (token.endsWith(QLatin1Char('m'))) {
        tick.reading.relieved = true;
        token.chop(1);
    }
    tick.reading.value = token.toDouble();
    return tick;
}

} // namespace

class TestAlertState : public QObject {
    Q_OBJECT

private slots:
    // `shown` has a character a tick: "A" in alert, "." not.
    void ticks_data()
    {
        QTest::addColumn<AlertSide>("side");
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("sustain");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("shown");
        const AlertSide high = AlertSide::HIGH;
        const AlertSide low = AlertSide::LOW;
        QTest::newRow("starts after the sustain time")
            << high << 90.0 << 10 << "95 95 95 95 95 95 95 95 95 95 95 95"
            << "..........AA";
        QTest::newRow("at the level counts") << high << 90.0 << 2 << "90 90 90"
                                             << "..A";
        QTest::newRow("a dip below restarts the sustain")
            << high << 90.0 << 3 << "95 95 95 89 95 95 95 95"
            << ".......A";
        QTest::newRow("no sustain starts at once") << high << 90.0 << 0 << "50 91 50"
                                                   << ".AA";
        QTest::newRow("ends after 3 s clear by the margin")
            << high << 90.0 << 0 << "95 85 85 85 85 85"
            << "AAAA..";
        QTest::newRow("inside the margin holds the alert")
            << high << 90.0 << 0 << "95 86 89 86 88 86 86 86"
            << "AAAAAAAA";
        QTest::newRow("a flapping figure stays in alert")
            << high << 90.0 << 0 << "91 84 91 84 91 84 91 84"
            << "AAAAAAAA";
        QTest::newRow("a flapping figure below never starts")
            << high << 90.0 << 2 << "91 91 84 91 91 84 91 91"
            << "........";
        QTest::newRow("-- neither starts") << high << 90.0 << 0 << "-- -- 95"
                                           << "..A";
        QTest::newRow("-- breaks the start's run") << high << 90.0 << 2 << "95 95 -- 95 95 95"
                                                   << ".....A";
        QTest::newRow("-- neither ends") << high << 90.0 << 0 << "95 -- -- -- -- 80 80 80 80"
                                         << "AAAAAAAA.";
        QTest::newRow("-- breaks the end's run") << high << 90.0 << 0 << "95 80 80 -- 80 80 80 80"
                                                 << "AAAAAAA.";
        QTest::newRow("switched off ends, on again starts afresh")
            << high << 90.0 << 1 << "95 95 off 95 95 95"
            << ".A..AA";
        QTest::newRow("a level raised during an alert ends it clear of the new level")
            << high << 90.0 << 0 << "95 95@99 95 95@100 95 95 95 95"
            << "AAAAAA..";
        QTest::newRow("a level lowered applies from its tick") << high << 90.0 << 0 << "50 50@40 50"
                                                               << ".AA";
        QTest::newRow("degrees") << high << 90.0 << 1 << "88 92 92 86 86 86 86 84 84 84 84"
                                 << "..AAAAAAAA.";
        QTest::newRow("battery at or below while discharging")
            << low << 15.0 << 5 << "16 15 15 14 13 12 11 10"
            << "......AA";
        QTest::newRow("battery on mains ends at once") << low << 15.0 << 0 << "10 10 10m 10 10"
                                                       << "AA.AA";
        QTest::newRow("battery on mains never starts") << low << 15.0 << 0 << "5m 5m 5m"
                                                       << "...";
        QTest::newRow("battery ends clear above by the margin")
            << low << 15.0 << 0 << "10 19 19 19 19 20 20 20 20"
            << "AAAAAAAA.";
    }
    void ticks()
    {
        QFETCH(AlertSide, side);
        QFETCH(double, level);
        QFETCH(int, sustain);
        QFETCH(QString, ticks);
        QFETCH(QString, shown);
        AlertRule rule{true, level, std::chrono::seconds(sustain), side};
        AlertState state;
        AlertState::Clock::time_point now{};
        QString seen;
        for (const QString& token : ticks.split(QLatin1Char(' '))) {
            const Tick tick = parse_tick(token);
            if (tick.new_level)
                rule.level = *tick.new_level;
            AlertRule this_tick = rule;
            this_tick.on = !tick.off;
            const bool active = state.feed(this_tick, tick.reading, now);
            QCOMPARE(state.active(), active);
            seen += active ? QLatin1Char('A') : QLatin1Char('.');
            now += std::chrono::seconds(1);
        }
        QCOMPARE(seen, shown);
    }

    // The timer may fire a moment early: a second that lasted 0.9 s still
    // counts, half a second does not.
    void early_ticks_count_as_whole_seconds()
    {
        const AlertRule rule{true, 90.0, std::chrono::seconds(2), AlertSide::HIGH};
        AlertState early;
        AlertState::Clock::time_point now{};
        for (int tick = 0; tick < 2; ++tick, now += std::chrono::milliseconds(900))
            QVERIFY(!early.feed(rule, AlertReading{95.0, false}, now));
        QVERIFY(early.feed(rule, AlertReading{95.0, false}, now));

        AlertState hurried;
        now = {};
        for (int tick = 0; tick < 4; ++tick, now += std::chrono::milliseconds(500))
            QVERIFY(!hurried.feed(rule, AlertReading{95.0, false}, now));
    }

    // The figures' alerts over a tick's sample: each module by its own
    // rule, a temperature by the whole degrees its block shows, and a
    // module the sample leaves out (switched off) out of alert.
    void figures_alert_by_their_own_rules()
    {
        QTemporaryDir dir;
        const ConfigManager cfg(dir.filePath(QStringLiteral("unwritten.json")).toStdString(),
                                R"({"cpu_alert_seconds": 0, "temp_alert_seconds": 0,
                                    "bat_alert_seconds": 0, "gpu_alert_seconds": 0})");
        FigureAlerts alerts(cfg);
        const ModuleDescriptor& cpu = *find_module("cpu");
        const ModuleDescriptor& temp = *find_module("temp");
        const ModuleDescriptor& gpu = *find_module("gpu");
        const ModuleDescriptor& bat = *find_module("bat");
        const ModuleDescriptor& net = *find_module("net");
        const auto figures = [](double amount) {
            ModuleFigures shown;
            shown.amount = amount;
            return shown;
        };
        StatsSample sample;
        sample.put(cpu, figures(89.9));
        sample.put(temp, figures(89.6));
        sample.put(gpu, figures(100));
        sample.put(bat, figures(15));
        sample.put(net, figures(1e9));
        const AlertState::Clock::time_point now{};
        QVERIFY(alerts.update(sample, now));
        QVERIFY(!alerts.alert_of(cpu));
        QVERIFY(alerts.alert_of(temp) == AlertSide::HIGH);
        QVERIFY(!alerts.alert_of(gpu)); // off unless switched on
        QVERIFY(alerts.alert_of(bat) == AlertSide::LOW);
        QVERIFY(!alerts.alert_of(net));
        QVERIFY(!alerts.update(sample, now + std::chrono::seconds(1)));

        sample.clear();
        sample.put(cpu, figures(95));
        QVERIFY(alerts.update(sample, now + std::chrono::seconds(2)));
        QVERIFY(alerts.alert_of(cpu) == AlertSide::HIGH);
        QVERIFY(!alerts.alert_of(temp));
        QVERIFY(!alerts.alert_of(bat));
        QVERIFY(alerts.any_active());
    }
};

QTEST_GUILESS_MAIN(TestAlertState)
#include "test_alert_state.moc"
