// What a tick costs the window: no layout pass, and paint only where a
// figure changed.
#include "panel/window/system_korvel.h"

#include "support/panel_fixture.h"
#include "support/panel_parts.h"
#include "support/scripted_stats.h"

#include <QLabel>
#include <QPaintEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <vector>
#include <memory>

namespace {

const char* const ALL_FIVE = "{\"show_cpu\": true, \"show_ram\": true, \"show_disk\": true, "
                             "\"show_net\": true, \"show_bat\": true";

// The file's "net_color" entry for a colour text, as a JSON string.
QByteArray net_colour_entry(const QByteArray& colour)
{
    if (colour.isNull())
        return QByteArray();
    QByteArray quoted = colour;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return ", \"net_color\": \"" + quoted + '"';
}

// What one tick reads; a received count in bytes per second of the tick.
struct Figures {
    double cpu = 37.9;
    double ram = 61.2;
    double disk = 48.3;
    std::uint64_t received = 153600;
    double battery = 80.0;
};

// A panel with all five modules over scripted figures, its own timers
// stopped so that only the test's ticks run.
struct TickRig {
    PanelFixture fixture;

    // `net_colour`, when given, is the net bar's colour text in the file.
    explicit TickRig(int percent = 100, const QByteArray& net_colour = QByteArray())
        : fixture(QByteArray(ALL_FIVE) + ", \"ui_scale\": " + QByteArray::number(percent) +
                  net_colour_entry(net_colour) + "}")
    {
        fixture.hold_ticks();
    }

    SystemKorvel& panel() { return fixture.panel(); }

    void tick(const Figures& figures)
    {
        ScriptedStats& stats = fixture.stats();
        stats.cpu = figures.cpu;
        stats.memory = figures.ram;
        stats.disk = figures.disk;
        stats.net.received += figures.received;
        stats.battery_state = BatteryReading{figures.battery, figures.battery == 80.0, true};
        fixture.clock().time += 1.0;
        fixture.tick();
    }

    // Lets the event loop do what the ticks left to it: layouts, paints.
    static void settle() { QTest::qWait(50); }
};

// Counts the events of one type that any object receives.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type)
        : type(type)
    {
        qApp->installEventFilter(this);
    }
    ~EventCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type ? 1 : 0;
        return false;
    }

private:
    QEvent::Type type;
};

// The region each widget of a window paints, in the window's coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& window)
        : window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    std::map<QWidget*, QRegion> painted;

    QRegion all() const
    {
        QRegion region;
        for (const auto& [widget, part] : painted)
            region += part;
        return region;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window) {
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            painted[widget] += region.translated(widget->mapTo(&window, QPoint(0, 0)));
            if (qEnvironmentVariableIsSet("DUMP"))
                qDebug() << widget << region;
        }
        return false;
    }

private:
    QWidget& window;
};

QRect in_window(const QWidget& widget)
{
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Where two grabs differ: the first few pixels, with both colours.
QString differences(const QImage& kept, const QImage& plain)
{
    if (kept.size() != plain.size())
        return QStringLiteral("sizes differ");
    QStringList pixels;
    for (int y = 0; y < kept.height() && pixels.size() < 8; ++y) {
        for (int x = 0; x < kept.width() && pixels.size() < 8; ++x) {
            if (kept.pixel(x, y) != plain.pixel(x, y))
                pixels << QStringLiteral("(%1,%2) %3 not %4")
                              .arg(x)
                              .arg(y)
                              .arg(kept.pixel(x, y), 8, 16, QLatin1Char('0'))
                              .arg(plain.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return pixels.join(QStringLiteral(", "));
}

// A row for each of a few scales the settings dialog offers.
void add_scale_rows()
{
    QTest::addColumn<int>("percent");
    for (int percent : {70, 100, 125, 160})
        QTest::addRow("%d %%", percent) << percent;
}

const char* const MODULE_KEYS[] = {"cpu", "ram", "disk", "net", "bat"};

} // namespace

Q_DECLARE_METATYPE(Figures)

class TestTickCost : public QObject {
    Q_OBJECT

private slots:
    // Texts of every width the modules show, one tick after another.
    void ticks_lay_nothing_out_data() { add_scale_rows(); }
    void ticks_lay_nothing_out()
    {
        QFETCH(int, percent);
        TickRig rig(percent);
        rig.tick(Figures{});
        TickRig::settle();
        std::map<const char*, QRect> places;
        for (const char* key : MODULE_KEYS)
            places[key] = in_window(*value_label(rig.panel(), key));

        EventCounter layout_requests(QEvent::LayoutRequest);
        const Figures ticks[] = {
            {5, 9, 1, 0, 100},         {100, 100, 100, 23000000, 57.5},
            {0.4, 10, 50, 1048576, 9}, {37.9, 61.2, 48.3, 1073741825, 80},
            {99, 42, 7, 512, 10.25},
        };
        for (const Figures& figures : ticks) {
            rig.tick(figures);
            TickRig::settle();
        }
        QCOMPARE(layout_requests.count, 0);
        QCOMPARE(value_label(rig.panel(), "net")->text(), QStringLiteral("\u2193512.0 \u21910.0"));
        for (const char* key : MODULE_KEYS)
            QCOMPARE(in_window(*value_label(rig.panel(), key)), places[key]);
    }

    // A held value label paints exactly what a label sized to its text
    // paints: the whole panel is compared with one whose labels are free.
    void held_labels_paint_as_free_ones_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("cpu");
        QTest::addColumn<std::uint64_t>("received");
        QTest::addColumn<double>("battery");
        QTest::newRow("100 %") << 100 << 37.9 << std::uint64_t{153600} << 80.0;
        QTest::newRow("100 %, wide texts") << 100 << 100.0 << std::uint64_t{1073741800} << 57.5;
        QTest::newRow("125 %") << 125 << 5.0 << std::uint64_t{0} << 100.0;
        QTest::newRow("160 %") << 160 << 99.0 << std::uint64_t{23000000} << 9.0;
        QTest::newRow("70 %") << 70 << 0.0 << std::uint64_t{1048577} << 80.0;
    }
    void held_labels_paint_as_free_ones()
    {
        QFETCH(int, percent);
        QFETCH(double, cpu);
        QFETCH(std::uint64_t, received);
        QFETCH(double, battery);
        TickRig rig(percent);
        Figures figures;
        figures.cpu = cpu;
        figures.received = received;
        figures.battery = battery;
        rig.tick(figures);
        TickRig::settle();
        const QImage held = rig.panel().grab().toImage();

        for (const char* key : MODULE_KEYS) {
            QLabel* label = value_label(rig.panel(), key);
            label->setMinimumSize(0, 0);
            label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        TickRig::settle();
        const QImage free = rig.panel().grab().toImage();
        QVERIFY(value_label(rig.panel(), "cpu")->width() <
                value_label(rig.panel(), "cpu")->parentWidget()->width() / 2);
        QCOMPARE(held, free);
    }

    // The value labels leave out the frame pass, which paints nothing: the
    // panel with them must equal the panel with plain QLabels in their
    // place, for texts of every kind the modules show.
    void value_labels_paint_as_plain_labels_data() { add_scale_rows(); }
    void value_labels_paint_as_plain_labels()
    {
        QFETCH(int, percent);
        TickRig rig(percent);
        const Figures ticks[] = {{5, 100, 48.3, 1073741800, 57.5}, {0.4, 9, 1, 0, 80}};
        for (const Figures& figures : ticks) {
            rig.tick(figures);
            TickRig::settle();
            const QImage kept = rig.panel().grab().toImage();
            std::vector<std::unique_ptr<QLabel>> plain_labels;
            for (const char* key : MODULE_KEYS) {
                QLabel* label = value_label(rig.panel(), key);
                auto plain = std::make_unique<QLabel>(label->text(), label->parentWidget());
                plain->setObjectName(QStringLiteral("Value"));
                plain->setAlignment(label->alignment());
                plain->setGeometry(label->geometry());
                plain->show();
                label->hide();
                plain_labels.push_back(std::move(plain));
            }
            const QImage plain = rig.panel().grab().toImage();
            QCOMPARE(kept, plain);
            for (const char* key : MODULE_KEYS)
                value_label(rig.panel(), key)->show();
        }
    }

    // The module bars keep what the style painted; they must show exactly
    // the pixels of a plain QProgressBar under the same style sheets, put
    // in the same place, over the same backdrop.
    void bars_paint_as_the_style_does_data() { add_scale_rows(); }
    void bars_paint_as_the_style_does()
    {
        QFETCH(int, percent);
        TickRig rig(percent);
        for (int value : {-1, 0, 1, 2, 3, 4, 37, 50, 98, 99, 100}) {
            for (const char* key : MODULE_KEYS) {
                QProgressBar* bar = module_bar(rig.panel(), key);
                if (value < 0)
                    bar->reset();
                else
                    bar->setValue(value);
                bar->show();
            }
            const QImage kept = rig.panel().grab().toImage();
            std::vector<std::unique_ptr<QProgressBar>> plain_bars;
            for (const char* key : MODULE_KEYS) {
                QProgressBar* bar = module_bar(rig.panel(), key);
                auto plain = std::make_unique<QProgressBar>(bar->parentWidget());
                plain->setStyleSheet(bar->styleSheet());
                plain->setTextVisible(false);
                plain->setRange(0, 100);
                if (value >= 0)
                    plain->setValue(value);
                plain->setGeometry(bar->geometry());
                plain->show();
                bar->hide();
                plain_bars.push_back(std::move(plain));
            }
            const QImage plain = rig.panel().grab().toImage();
            QVERIFY2(kept == plain, qPrintable(QStringLiteral("value %1").arg(value)));
            QVERIFY(kept != QImage());
        }
    }

    // Every value, the net bar on its own against a plain one, for colour
    // texts of every kind a hand-edited file may hold: the ones the dialog
    // writes, other notations, names, texts the style sheet parser drops or
    // cannot read, keywords, and texts that are more than a colour.
    void bars_paint_every_value_as_the_style_does_data()
    {
        QTest::addColumn<QByteArray>("colour");
        const char* const colours[] = {
            "#17c0eb",
            "#ABC",
            "#80ff4d4d",
            "red",
            "Red",
            "transparent",
            "",
            " ",
            "nonsense",
            "no-such-colour",
            "#zz",
            "#12345",
            "none",
            "highlight",
            "window-text",
            " #ff9f43 ",
            "rgba(255, 0, 0, 50)",
            "palette(highlight)",
            "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:1 blue)",
            "'red'",
            "\"red\"",
            "1234",
            "red blue",
            "#abc !important",
            "red; border: 1px solid blue",
            "red; } QProgressBar { background: blue; border-radius: 0px",
        };
        for (const char* colour : colours)
            QTest::addRow("\"%s\"", colour) << QByteArray(colour);
    }
    void bars_paint_every_value_as_the_style_does()
    {
        QFETCH(QByteArray, colour);
        for (int percent : {70, 100, 125, 160}) {
            TickRig rig(percent, colour);
            QProgressBar* bar = module_bar(rig.panel(), "net"); // the widest
            QVERIFY(bar->styleSheet().contains(QString::fromUtf8(colour)));
            QProgressBar plain(bar->parentWidget());
            plain.setStyleSheet(bar->styleSheet());
            plain.setTextVisible(false);
            plain.setRange(0, 100);
            plain.setGeometry(bar->geometry());
            bar->reset();
            for (int value = -1; value <= 100; ++value) {
                if (value >= 0) {
                    bar->setValue(value);
                    plain.setValue(value);
                }
                const QImage kept = bar->grab().toImage();
                const QImage painted = plain.grab().toImage();
                QVERIFY2(kept == painted,
                         qPrintable(QStringLiteral("%1 %, value %2: %3")
                                        .arg(percent)
                                        .arg(value)
                                        .arg(differences(kept, painted))));
            }
        }
    }

    // The region each widget paints after a tick: nothing when no figure
    // changed; otherwise the changed blocks' value labels and bars, with
    // the backdrop beneath them and nothing else.
    void ticks_paint_only_what_changed_data()
    {
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("nothing") << Figures{} << QStringList{};
        Figures cpu;
        cpu.cpu = 12;
        QTest::newRow("cpu") << cpu << QStringList{"cpu"};
        Figures battery_text;
        battery_text.battery = 80.5; // the text changes, the bar stays at 80
        QTest::newRow("battery text") << battery_text << QStringList{"bat"};
        QTest::newRow("all") << Figures{64, 12, 99, 9000000, 31}
                             << QStringList{"cpu", "ram", "disk", "net", "bat"};
    }
    void ticks_paint_only_what_changed()
    {
        QFETCH(Figures, figures);
        QFETCH(QStringList, changed);
        TickRig rig;
        rig.tick(Figures{});
        TickRig::settle();

        PaintRecorder recorder(rig.panel());
        rig.tick(figures);
        TickRig::settle();

        QRegion allowed;
        for (const QString& key : changed) {
            QLabel* label = value_label(rig.panel(), qPrintable(key));
            QVERIFY2(recorder.painted.count(label), qPrintable(key));
            allowed += in_window(*label);
            QProgressBar* bar = module_bar(rig.panel(), qPrintable(key));
            if (bar->value() != 80 || key != QStringLiteral("bat"))
                QVERIFY2(recorder.painted.count(bar), qPrintable(key));
            allowed += in_window(*bar);
        }
        QCOMPARE(recorder.all().subtracted(allowed), QRegion());
        // Beneath a translucent child Qt paints its parents too, within the
        // child's rectangle: the panel, the backdrop and the block.
        for (const auto& [widget, region] : recorder.painted) {
            const bool figure_part = widget->objectName() == QStringLiteral("Value") ||
                qobject_cast<QProgressBar*>(widget);
            const bool beneath = widget == &rig.panel() || widget == backdrop(rig.panel()) ||
                changed.contains(widget->objectName());
            QVERIFY2(figure_part || beneath, qPrintable(widget->metaObject()->className()));
        }
        if (changed.isEmpty())
            QVERIFY(recorder.painted.empty());
    }
};

QTEST_MAIN(TestTickCost)
#include "test_tick_cost.moc"
