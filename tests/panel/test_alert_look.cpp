// The alert look as the panel paints it: only the alerting figure's block
// changes, it stands out over a light and a dark desktop and beside any
// module colour, and once no figure is in alert every pixel is as before.

#include "panel/figures/alert_tint.h"
#include "support/panel_fixture.h"
#include "support/panel_parts.h"
#include "support/scripted_stats.h"

#include <QPainter>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

// The panel's pixels as the screen gets them, over a desktop of `desktop`.
QImage shown_over(QWidget& panel, const QColor& desktop)
{
    QCoreApplication::sendPostedEvents();
    const QImage own = panel.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage seen(own.size(), QImage::Format_ARGB32_Premultiplied);
    seen.setDevicePixelRatio(own.devicePixelRatio());
    seen.fill(desktop);
    QPainter painter(&seen);
    painter.drawImage(QPoint(0, 0), own);
    return seen;
}

QImage shown(QWidget& panel)
{
    QCoreApplication::sendPostedEvents();
    return panel.grab().toImage();
}

// The block's area in the panel's device pixels.
QRect area_of(const QWidget& panel, const QWidget& block, qreal ratio)
{
    const QRect logical(block.mapTo(&panel, QPoint(0, 0)), block.size());
    return QRect((logical.topLeft() * ratio), (logical.size() * ratio));
}

// Whether the two images differ anywhere outside `inside`.
bool differ_outside(const QImage& one, const QImage& other, const QRect& inside)
{
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (!inside.contains(x, y) && one.pixel(x, y) != other.pixel(x, y))
                return true;
        }
    }
    return false;
}

// The mean difference of the two images' channels over `area`, 0 to 255.
double mean_difference(const QImage& one, const QImage& other, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * area.width() * area.height());
}

} // namespace

class TestAlertLook : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> rig;

    void start(const QByteArray& settings)
    {
        rig = std::make_unique<PanelFixture>(settings);
        rig->stats().cpu = 10;
        rig->stats().memory = 40;
        rig->stats().battery_state = BatteryReading{50.0, true, false};
        rig->hold_ticks();
        rig->tick();
    }

private slots:
    void cleanup() { rig.reset(); }

    void plain_again_once_the_alert_ends()
    {
        start(R"({"cpu_alert_seconds": 0})");
        SystemKorvel& panel = rig->panel();
        const QImage before = shown(panel);
        const qreal ratio = before.devicePixelRatio();
        const QRect cpu = area_of(panel, *module_block(panel, "cpu"), ratio);

        rig->stats().cpu = 95;
        rig->tick();
        const QImage during = shown(panel);
        QVERIFY(block_alert(*module_block(panel, "cpu")) == AlertSide::HIGH);
        QVERIFY(!block_alert(*module_block(panel, "ram")));
        QVERIFY2(!differ_outside(before, during, cpu), "the look reaches past the CPU block");
        QVERIFY(mean_difference(before, during, cpu) > 10);

        // Clear of the level by the margin, the alert waits 3 s before it
        // ends.
        rig->stats().cpu = 10;
        rig->tick();
        QVERIFY(block_alert(*module_block(panel, "cpu")));
        QTest::qWait(3100);
        rig->tick();
        QVERIFY(!block_alert(*module_block(panel, "cpu")));
        QCOMPARE(shown(panel), before);
    }

    void battery_alerts_low_and_mains_ends_it()
    {
        start(R"({"bat_alert_seconds": 0})");
        SystemKorvel& panel = rig->panel();
        const QImage before = shown(panel);
        rig->stats().battery_state = BatteryReading{14.0, true, false};
        rig->tick();
        QVERIFY(block_alert(*module_block(panel, "bat")) == AlertSide::LOW);
        rig->stats().battery_state = BatteryReading{14.0, true, true};
        rig->tick();
        QVERIFY(!block_alert(*module_block(panel, "bat")));
        rig->stats().battery_state = BatteryReading{50.0, true, false};
        rig->tick();
        QCOMPARE(shown(panel), before);
    }

    // A changed setting counts from the next tick: a lower level starts an
    // alert at once, an alert switched off ends at once, a new colour
    // shows at once.
    void settings_apply_from_the_next_tick()
    {
        start(R"({"cpu_alert_seconds": 0})");
        SystemKorvel& panel = rig->panel();
        const QImage before = shown(panel);
        QWidget& cpu = *module_block(panel, "cpu");
        rig->store().set(SettingKey::CPU_ALERT_LEVEL, 5);
        panel.apply_alert_settings();
        QVERIFY(!block_alert(cpu));
        rig->tick();
        QVERIFY(block_alert(cpu));
        const QImage red = shown(panel);
        rig->store().set(SettingKey::ALERT_COLOR, "#2040ff");
        panel.apply_styles();
        const QRect area = area_of(panel, cpu, red.devicePixelRatio());
        QVERIFY(mean_difference(red, shown(panel), area) > 10);
        rig->store().set(SettingKey::CPU_ALERT_ON, false);
        panel.apply_alert_settings();
        rig->tick();
        QVERIFY(!block_alert(cpu));
        QCOMPARE(shown(panel), before);
    }

    // The blocks of a rebuilt row show the alert that goes on.
    void a_rebuilt_row_keeps_the_look()
    {
        start(R"({"cpu_alert_seconds": 0})");
        rig->stats().cpu = 95;
        rig->tick();
        rig->store().set(SettingKey::SHOW_DISK, true);
        rig->panel().on_layout_changed();
        QVERIFY(block_alert(*module_block(rig->panel(), "cpu")) == AlertSide::HIGH);
        QVERIFY(!block_alert(*module_block(rig->panel(), "disk")));
    }

    void stands_out_data()
    {
        QTest::addColumn<QString>("module_colour");
        QTest::addColumn<QColor>("desktop");
        for (const char* colour : {"#ff4d4d", "#ff3b30", "#ffffff", "#000000", "#00e676"}) {
            QTest::addRow("%s on white", colour)
                << QString::fromLatin1(colour) << QColor(Qt::white);
            QTest::addRow("%s on black", colour)
                << QString::fromLatin1(colour) << QColor(Qt::black);
        }
        QTest::newRow("on the alert colour itself") << "#ff4d4d" << QColor("#ff3b30");
    }
    void stands_out()
    {
        QFETCH(QString, module_colour);
        QFETCH(QColor, desktop);
        start(QStringLiteral(R"({"cpu_alert_seconds": 0, "cpu_color": "%1"})")
                  .arg(module_colour)
                  .toUtf8());
        SystemKorvel& panel = rig->panel();
        rig->stats().cpu = 95;
        rig->tick();
        const QImage during = shown_over(panel, desktop);
        rig->store().set(SettingKey::CPU_ALERT_ON, false);
        panel.apply_alert_settings();
        rig->tick();
        const QImage plain = shown_over(panel, desktop);
        const QRect cpu = area_of(panel, *module_block(panel, "cpu"), plain.devicePixelRatio());
        const double difference = mean_difference(plain, during, cpu);
        // A mean shift of 20 in 255 over the whole block is plain to see.
        QVERIFY2(difference > 20, qPrintable(QString::number(difference)));
    }
};

QTEST_MAIN(TestAlertLook)
#include "test_alert_look.moc"
