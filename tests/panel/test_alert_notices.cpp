// Which alerts are told on the desktop: only while the user asks for it,
// once their programs are known, and a figure at most once in five
// minutes.

#include "panel/notices/alert_notices.h"
#include "settings/config_manager.h"
#include "stats/figure_alerts.h"
#include "stats/module_table.h"
#include "stats/sampler.h"
#include "support/scripted_readers.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Desktop {
    QStringList told;
    QList<bool> switched;
};

// Writes down what the panel asks of the desktop.
class RecordingNotices final : public DesktopNotices {
public:
    explicit RecordingNotices(Desktop& desktop)
        : desktop(desktop)
    {
    }
    void set_enabled(bool on) override { desktop.switched << on; }
    void tell(const DesktopNotice& notice) override
    {
        desktop.told << notice.figure + QLatin1Char('|') + notice.summary + QLatin1Char('|') +
                notice.body;
    }

private:
    Desktop& desktop;
};

// The CPU and the RAM as given at each second; everything in the panel's
// order: the figures, their alerts, then what is told.
class Ticks {
public:
    Ticks(FigureAlerts& alerts, AlertNotices& notices)
        : alerts(alerts)
        , notices(notices)
    {
    }

    void at(int second, double cpu, double ram)
    {
        StatsSample sample;
        ModuleFigures figures;
        figures.amount = cpu;
        sample.put(*find_module("cpu"), figures);
        figures.amount = ram;
        sample.put(*find_module("ram"), figures);
        const AlertState::Clock::time_point now =
            AlertState::Clock::time_point{} + std::chrono::seconds(second);
        alerts.update(sample, now);
        notices.tell_news(alerts, now);
    }
    // A spike of both seconds given, then calm for long enough to end it.
    void spike(int second, double cpu, double ram)
    {
        at(second, cpu, ram);
        at(second + 1, cpu, ram);
        for (int calm = 2; calm < 8; ++calm)
            at(second + calm, 10, 10);
    }

private:
    FigureAlerts& alerts;
    AlertNotices& notices;
};

const QString CPU_NOTICE =
    QStringLiteral("cpu|CPU 95 % for 1 s|firefox-esr ×14 10 %, code ×4 4 %, Xorg 2 %");

} // namespace

class TestAlertNotices : public QObject {
    Q_OBJECT

private slots:
    void a_figure_is_told_once_in_five_minutes()
    {
        QTemporaryDir dir;
        const ConfigManager cfg(
            dir.filePath(QStringLiteral("unwritten.json")).toStdString(),
            R"({"alert_notify": true, "cpu_alert_seconds": 0, "ram_alert_seconds": 0})");
        FigureAlerts alerts(cfg, &scripted_process_list);
        Desktop desktop;
        AlertNotices notices(cfg, std::make_unique<RecordingNotices>(desktop));
        QCOMPARE(desktop.switched, QList<bool>{true});
        Ticks ticks(alerts, notices);

        // The CPU's programs are those of the second after it reached 90.
        ticks.at(0, 95, 10);
        QVERIFY(desktop.told.isEmpty());
        ticks.at(1, 95, 10);
        QCOMPARE(desktop.told, QStringList{CPU_NOTICE});
        for (int calm = 2; calm < 8; ++calm)
            ticks.at(calm, 10, 10);

        ticks.spike(120, 95, 10); // the CPU again: kept quiet
        ticks.spike(130, 10, 95); // another figure has its own pace
        QCOMPARE(desktop.told.size(), 2);
        QVERIFY(desktop.told[1].startsWith(QStringLiteral("ram|RAM 95 % for 0 s|firefox-esr")));
        ticks.spike(300, 95, 10); // five minutes after the first
        QCOMPARE(desktop.told.size(), 3);
        QCOMPARE(desktop.told[2], CPU_NOTICE);
    }

    // Alerts are told only once the user asks, and those kept to the pill
    // before do not hold the next back.
    void nothing_is_told_until_asked()
    {
        QTemporaryDir dir;
        ConfigManager cfg(dir.filePath(QStringLiteral("settings.json")).toStdString(),
                          R"({"cpu_alert_seconds": 0})");
        FigureAlerts alerts(cfg, &scripted_process_list);
        Desktop desktop;
        AlertNotices notices(cfg, std::make_unique<RecordingNotices>(desktop));
        Ticks ticks(alerts, notices);
        ticks.spike(0, 95, 10);
        QVERIFY(desktop.told.isEmpty());

        cfg.set(SettingKey::ALERT_NOTIFY, true);
        notices.reload();
        ticks.spike(60, 95, 10);
        QCOMPARE(desktop.told, QStringList{CPU_NOTICE});
        cfg.set(SettingKey::ALERT_NOTIFY, false);
        notices.reload();
        QCOMPARE(desktop.switched, QList<bool>({false, true, false}));
        ticks.spike(600, 95, 10);
        QCOMPARE(desktop.told.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAlertNotices)
#include "test_alert_notices.moc"
