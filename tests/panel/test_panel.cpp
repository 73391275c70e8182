#include "settings/config_manager.h"
#include "panel/backdrop/glass_container.h"
#include "panel/figures/module_row.h"
#include "panel/window/system_korvel.h"
#include "platform/windows/win_zorder.h"
#include "settings/window_level.h"
#include "stats/module_table.h"

#include "support/marking_translator.h"
#include "support/panel_fixture.h"
#include "support/panel_parts.h"
#include "support/scripted_stats.h"
#include "support/settled_geometry.h"

#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The width formula's `scale`, worked out here on its own: base pixels at
// `percent`, rounded half to even.
int scaled(double base, int percent)
{
    return static_cast<int>(std::nearbyint(base * (percent / 100.0)));
}

// The panel's size by the width formula, for the widths of the shown modules.
QSize formula_size(int percent, std::initializer_list<int> module_bases)
{
    int width =
        scaled(30, percent) + scaled(6, percent) + scaled(44, percent) + scaled(10, percent);
    int shown = 0;
    for (int base : module_bases) {
        width += scaled(base, percent);
        if (shown++ > 0)
            width += 2 * scaled(10, percent) + scaled(1, percent);
    }
    return QSize(width, scaled(60, percent));
}

// A block the row built, placed in a row or not, found by its module key
// among all widgets.
QWidget* built_block(const char* key)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String(key) &&
            widget->findChild<QLabel*>(QStringLiteral("Title")))
            return widget;
    }
    return nullptr;
}

// The row on its own, rebuilt once, in a widget of the test's, over
// settings from `content` (never written).
struct LoneRow {
    ConfigManager store;
    QWidget owner;
    QHBoxLayout* layout = new QHBoxLayout(&owner);
    QPushButton button;
    ModuleRow row;

    LoneRow(const QTemporaryDir& dir, const char* content)
        : store(dir.filePath(QStringLiteral("row.json")).toStdString(), content)
        , row(store, *layout, button)
    {
        row.rebuild();
    }
};

// The row as a list of tokens: a block's title, "|" for a separator,
// "gap N" for a spacing, "gear" for the settings button.
QStringList describe_row(const SystemKorvel& panel)
{
    QStringList items;
    QLayout* row = row_layout(panel);
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        if (QWidget* widget = item->widget()) {
            if (widget == settings_button(panel))
                items << QStringLiteral("gear");
            else if (qobject_cast<QFrame*>(widget) && !widget->findChild<QLabel*>())
                items << QStringLiteral("|");
            else
                items << widget->findChild<QLabel*>(QStringLiteral("Title"))->text();
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            items << QStringLiteral("gap %1").arg(spacer->sizeHint().width());
        }
    }
    return items;
}

} // namespace

class TestPanel : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void scale_table_data()
    {
        QTest::addColumn<QByteArray>("ui_scale");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("pixels");
        const int bases[] = {1, 2, 4, 6, 8, 10, 11, 12, 16, 18, 20, 30, 40, 44, 60, 90, 140};
        const int at70[] = {1, 1, 3, 4, 6, 7, 8, 8, 11, 13, 14, 21, 28, 31, 42, 63, 98};
        const int at115[] = {1, 2, 5, 7, 9, 12, 13, 14, 18, 21, 23, 34, 46, 51, 69, 103, 161};
        const int at125[] = {1, 2, 5, 8, 10, 12, 14, 15, 20, 22, 25, 38, 50, 55, 75, 112, 175};
        const int at150[] = {2, 3, 6, 9, 12, 15, 16, 18, 24, 27, 30, 45, 60, 66, 90, 135, 210};
        const int at160[] = {2, 3, 6, 10, 13, 16, 18, 19, 26, 29, 32, 48, 64, 70, 96, 144, 224};
        const std::pair<const char*, const int*> columns[] = {
            {"70", at70}, {"115", at115}, {"125", at125},     {"150", at150},       {"160", at160},
            {"50", at70}, {"200", at160}, {"120.9", nullptr}, {"\"130\"", nullptr}, {"true", at70},
        };
        for (const auto& [percent, column] : columns) {
            for (int i = 0; i < 17; ++i) {
                int expected = column ? column[i] : -1;
                if (!column) // whole products at 120 % and 130 %: no rounding involved
                    expected =
                        QByteArray(percent) == "120.9" ? bases[i] * 12 / 10 : bases[i] * 13 / 10;
                if (!column && (bases[i] * (QByteArray(percent) == "120.9" ? 12 : 13)) % 10 != 0)
                    continue;
                QTest::addRow("%s%% of %d", percent, bases[i])
                    << QByteArray(percent) << double(bases[i]) << expected;
            }
        }
        for (int v : {0, 1, 7, 99, 100, 1000})
            QTest::addRow("100%% of %d", v) << QByteArray("100") << double(v) << v;
        QTest::newRow("no integer reading gives 100 %") << QByteArray("\"big\"") << 44.0 << 44;
    }
    void scale_table()
    {
        QFETCH(QByteArray, ui_scale);
        QFETCH(double, base);
        QFETCH(int, pixels);
        auto rig = std::make_unique<PanelFixture>("{\"ui_scale\": " + ui_scale + "}");
        SystemKorvel* panel = &rig->panel();
        QCOMPARE(panel->scale(base), pixels);
    }

    void panel_size_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QSize>("size");
        QTest::newRow("defaults") << QByteArray("{}") << QSize(402, 60);
        QTest::newRow("125 %") << QByteArray("{\"ui_scale\": 125}") << QSize(499, 75);
        QTest::newRow("70 %") << QByteArray("{\"ui_scale\": 70}") << QSize(282, 42);
        QTest::newRow("160 %") << QByteArray("{\"ui_scale\": 160}") << QSize(644, 96);
        const QByteArray all = "\"show_disk\": true, \"show_net\": true";
        QTest::newRow("all five") << "{" + all + "}" << QSize(674, 60);
        QTest::newRow("all five at 150 %") << "{" + all + ", \"ui_scale\": 150}" << QSize(1013, 90);
        const QByteArray added = "\"show_temp\": true, \"show_gpu\": true";
        QTest::newRow("defaults, temperature and GPU") << "{" + added + "}" << QSize(624, 60);
        QTest::newRow("all seven") << "{" + all + ", " + added + "}" << QSize(896, 60);
        QTest::newRow("net only") << QByteArray(
                                         "{\"show_cpu\": false, \"show_ram\": false, \"show_bat\": "
                                         "false, \"show_net\": true}")
                                  << QSize(230, 60);
        QTest::newRow("none") << QByteArray(
                                     "{\"show_cpu\": 0, \"show_ram\": null, \"show_bat\": \"\"}")
                              << QSize(90, 60);
    }
    void panel_size()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QSize, size);
        auto rig = std::make_unique<PanelFixture>(settings);
        SystemKorvel* panel = &rig->panel();
        QCOMPARE(panel->size(), size);
        QVERIFY(panel->isVisible());
        QVERIFY(
            !QFile::exists(dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME))) ||
            settings.size());
    }

    // Every scale the dialog offers, as the window ends up: at start (gear
    // hidden), with the pointer over it (gear shown) and after it left.
    void settled_size_at_every_scale_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent = 70; percent <= 160; ++percent)
            QTest::addRow("%d %%", percent) << percent;
    }
    void settled_size_at_every_scale()
    {
        QFETCH(int, percent);
        auto rig =
            std::make_unique<PanelFixture>("{\"ui_scale\": " + QByteArray::number(percent) + "}");
        SystemKorvel* panel = &rig->panel();
        const QSize expected = formula_size(percent, {90, 90, 90});
        QCOMPARE(settled_size(*panel), expected);

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(panel, &enter);
        QVERIFY(settings_button(*panel)->isVisible());
        QCOMPARE(settled_size(*panel), expected);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(panel, &leave);
        QVERIFY(!settings_button(*panel)->isVisible());
        QCOMPARE(settled_size(*panel), expected);
    }

    // Rebuilds that shrink the row must shrink the window, also after the
    // old row's layout has settled, and scale jumps go both ways.
    void settled_size_after_rebuilds()
    {
        auto rig = std::make_unique<PanelFixture>("{\"ui_scale\": 160, \"show_net\": true}");
        SystemKorvel* panel = &rig->panel();
        QCOMPARE(settled_size(*panel), formula_size(160, {90, 90, 140, 90}));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(panel, &enter); // the gear shows throughout
        const std::tuple<SettingKey, int, QSize> steps[] = {
            {SettingKey::UI_SCALE, 70, formula_size(70, {90, 90, 140, 90})},
            {SettingKey::SHOW_NET, 0, formula_size(70, {90, 90, 90})},
            {SettingKey::SHOW_CPU, 0, formula_size(70, {90, 90})},
            {SettingKey::UI_SCALE, 160, formula_size(160, {90, 90})},
            {SettingKey::SHOW_RAM, 0, formula_size(160, {90})},
            {SettingKey::SHOW_BAT, 0, formula_size(160, {})},
            {SettingKey::SHOW_NET, 1, formula_size(160, {140})},
            {SettingKey::UI_SCALE, 121, formula_size(121, {140})},
        };
        for (const auto& [key, value, expected] : steps) {
            rig->store().set(key, value);
            panel->on_layout_changed();
            QCOMPARE(settled_size(*panel), expected);
        }
    }

    void row_items_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("defaults") << QByteArray("{}")
                                  << QStringList{"CPU", "gap 10", "|",   "gap 10", "RAM", "gap 10",
                                                 "|",   "gap 10", "BAT", "gap 6",  "gear"};
        QTest::newRow("table order whatever the file's order")
            << QByteArray("{\"show_bat\": true, \"show_net\": \"false\", \"show_disk\": 1, "
                          "\"show_cpu\": false, "
                          "\"show_ram\": false}")
            << QStringList{"SSD", "gap 10", "|",   "gap 10", "NET", "gap 10",
                           "|",   "gap 10", "BAT", "gap 6",  "gear"};
        QTest::newRow("temperature and GPU after the five")
            << QByteArray("{\"show_gpu\": true, \"show_temp\": true}")
            << QStringList{"CPU",    "gap 10", "|",      "gap 10", "RAM",    "gap 10", "|",
                           "gap 10", "BAT",    "gap 10", "|",      "gap 10", "TMP",    "gap 10",
                           "|",      "gap 10", "GPU",    "gap 6",  "gear"};
        QTest::newRow("one module, no separator")
            << QByteArray("{\"show_cpu\": false, \"show_ram\": false}")
            << QStringList{"BAT", "gap 6", "gear"};
        QTest::newRow("none")
            << QByteArray("{\"show_cpu\": false, \"show_ram\": false, \"show_bat\": false}")
            << QStringList{"gap 6", "gear"};
        QTest::newRow("scaled gaps")
            << QByteArray("{\"ui_scale\": 150, \"show_ram\": false, \"show_bat\": false}")
            << QStringList{"CPU", "gap 9", "gear"};
    }
    void row_items()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, items);
        auto rig = std::make_unique<PanelFixture>(settings);
        SystemKorvel* panel = &rig->panel();
        QCOMPARE(describe_row(*panel), items);
        QCOMPARE(row_layout(*panel)->spacing(), 0);
    }

    void blocks_are_built_for_every_module()
    {
        // The row on its own: the blocks of modules that are off are built
        // too, outside the widget tree.
        LoneRow lone(dir, "{\"ui_scale\": 125, \"show_net\": true}");
        QWidget& row_owner = lone.owner;
        QHBoxLayout* layout = lone.layout;
        const std::pair<const char*, int> widths[] = {{"cpu", 112}, {"ram", 112}, {"disk", 112},
                                                      {"net", 175}, {"bat", 112}, {"temp", 112},
                                                      {"gpu", 112}};
        for (const auto& [key, width] : widths) {
            QWidget* block = built_block(key);
            QVERIFY2(block, key);
            QCOMPARE(block->minimumWidth(), width);
            QCOMPARE(block->maximumWidth(), width);
            QLabel* value = block->findChild<QLabel*>(QStringLiteral("Value"));
            QCOMPARE(value->text(), QStringLiteral("--"));
            QProgressBar* bar = block->findChild<QProgressBar*>();
            QCOMPARE(bar->value(), -1);
            QCOMPARE(bar->maximumHeight(), 5);
            QVERIFY(!bar->isTextVisible());
            // Writing into the block of a module that is off is harmless.
            bar->setValue(50);
            value->setText(QStringLiteral("1%"));
        }
        QVERIFY(built_block("disk")->parent() == nullptr);
        QCOMPARE(built_block("cpu")->parentWidget(), &row_owner);
        QCOMPARE(layout->contentsMargins(), QMargins(25, 10, 25, 10));

        // The same blocks in the panel, inside its backdrop.
        auto rig = std::make_unique<PanelFixture>("{\"ui_scale\": 125, \"show_net\": true}");
        SystemKorvel* panel = &rig->panel();
        for (const auto& [key, width] : widths) {
            if (std::string(key) == "cpu" || std::string(key) == "ram" ||
                std::string(key) == "net" || std::string(key) == "bat")
                QCOMPARE(module_block(*panel, key)->width(), width);
            else
                QVERIFY2(!module_block(*panel, key), key);
        }
        QCOMPARE(module_block(*panel, "cpu")->parentWidget(),
                 static_cast<QWidget*>(backdrop(*panel)));
        QCOMPARE(row_layout(*panel)->contentsMargins(), QMargins(25, 10, 25, 10));
    }

    // A module without a figure shows "--" and says why on hover; once it
    // has one again, the reason goes.
    void unavailable_module_says_why()
    {
        LoneRow lone(dir, "{}");
        ModuleRow& row = lone.row;
        QWidget& row_owner = lone.owner;
        const ModuleDescriptor& cpu = *find_module("cpu");
        StatsSample sample;
        sample.put(cpu, percent_figures(42));
        row.show(sample);
        sample.put(cpu, unavailable_figures(QStringLiteral("no sensor")));
        row.show(sample);
        QCOMPARE(value_label(row_owner, "cpu")->text(), QStringLiteral("--"));
        QCOMPARE(module_block(row_owner, "cpu")->toolTip(), QStringLiteral("no sensor"));
        sample.put(cpu, percent_figures(43));
        row.show(sample);
        QCOMPARE(value_label(row_owner, "cpu")->text(), QStringLiteral("43%"));
        QVERIFY(module_block(row_owner, "cpu")->toolTip().isEmpty());
    }

    // A change of language reaches the blocks' tooltips and the gear's
    // accessible name at once, before the next tick.
    void follows_a_change_of_language()
    {
        PanelFixture rig("{\"show_gpu\": true}");
        rig.hold_ticks();
        QWidget* gpu = module_block(rig.panel(), "gpu");
        auto* gear = rig.panel().findChild<QPushButton*>(QStringLiteral("SettingsButton"));
        QVERIFY(gpu && gear);
        QCOMPARE(gpu->toolTip(), QStringLiteral("no GPU found"));
        QCOMPARE(gear->accessibleName(), QStringLiteral("Settings"));

        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(gpu->toolTip(), QStringLiteral("[no GPU found]"));
        QCOMPARE(gear->accessibleName(), QStringLiteral("[Settings]"));
        QCOMPARE(value_label(rig.panel(), "gpu")->text(), QStringLiteral("--"));

        QCoreApplication::removeTranslator(&marking);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(gpu->toolTip(), QStringLiteral("no GPU found"));
        QCOMPARE(gear->accessibleName(), QStringLiteral("Settings"));
    }

    // On a machine without a sensor or a readable GPU, stored switched on:
    // "--", an empty bar and the reason, and a figure that comes and goes
    // leaves nothing behind.
    void machine_without_sensor_or_gpu()
    {
        const QByteArray file = "{\"show_temp\": true, \"show_gpu\": true}";
        PanelFixture rig(file);
        rig.hold_ticks();
        const std::pair<const char*, const char*> missing[] = {
            {"temp", "no temperature sensor found"}, {"gpu", "no GPU found"}};
        for (const auto& [key, reason] : missing) {
            QCOMPARE(value_label(rig.panel(), key)->text(), QStringLiteral("--"));
            QCOMPARE(module_bar(rig.panel(), key)->value(), 0);
            QCOMPARE(module_block(rig.panel(), key)->toolTip(), QString::fromLatin1(reason));
        }
        rig.stats().temperature = SourcedFigure{61.2, "coretemp Package id 0", {}};
        rig.stats().gpu = SourcedFigure{88.0, "card0 amdgpu", {}};
        rig.tick();
        QCOMPARE(value_label(rig.panel(), "temp")->text(), QStringLiteral("61\u00b0C"));
        QCOMPARE(module_bar(rig.panel(), "temp")->value(), 61);
        QCOMPARE(value_label(rig.panel(), "gpu")->text(), QStringLiteral("88%"));
        QVERIFY(module_block(rig.panel(), "gpu")->toolTip().isEmpty());
        rig.stats().temperature = SourcedFigure{std::nullopt, {}, "sensor read failed"};
        rig.tick();
        QCOMPARE(value_label(rig.panel(), "temp")->text(), QStringLiteral("--"));
        QCOMPARE(module_bar(rig.panel(), "temp")->value(), 0);
        QCOMPARE(rig.settings_text(), file);
    }

    void row_rebuild_discards_every_old_block()
    {
        LoneRow lone(dir, "{}");
        ModuleRow& row = lone.row;
        QHBoxLayout* layout = lone.layout;
        QPushButton& button = lone.button;
        QPointer<QWidget> old_cpu = built_block("cpu");
        QPointer<QWidget> old_disk = built_block("disk");
        QVERIFY(old_cpu && old_disk);
        row.rebuild();
        QVERIFY(!old_cpu);
        QVERIFY(!old_disk);
        QCOMPARE(layout->indexOf(&button), layout->count() - 1);
    }

    void style_sheets()
    {
        // The disk module is on only so that its bar is in the panel to be
        // looked at: its colour is the default one either way.
        auto rig = std::make_unique<PanelFixture>(
            "{\"text_color\": \"%2abc\", \"ram_color\": \"#123456\", "
            "\"ui_scale\": 125, \"show_disk\": true}");
        SystemKorvel* panel = &rig->panel();
        QCOMPARE(
            panel->styleSheet(),
            QStringLiteral(
                "QLabel { color: %2abc; font-family: 'Segoe UI Variable Display', 'Segoe UI'; "
                "background: transparent; } "
                "QLabel#Title { font-weight: 700; font-size: 15px; } "
                "QLabel#Value { font-weight: 400; font-size: 14px; color: rgba(255,255,255,200); } "
                "QProgressBar { background: rgba(255,255,255,14); border: none; border-radius: "
                "2px; }"));
        QCOMPARE(module_bar(*panel, "ram")->styleSheet(),
                 QStringLiteral(
                     "QProgressBar::chunk { background-color: #123456; border-radius: 2px; }"));
        QCOMPARE(module_bar(*panel, "disk")->styleSheet(),
                 QStringLiteral(
                     "QProgressBar::chunk { background-color: #ff9f43; border-radius: 2px; }"));
        QCOMPARE(settings_button(*panel)->styleSheet(),
                 QStringLiteral("QPushButton { background: transparent; border: none; color: "
                                "rgba(255,255,255,200); "
                                "font-size: 22px; border-radius: 27px; } "
                                "QPushButton:hover { background: rgba(255,255,255,10); } "
                                "QPushButton:pressed { background: rgba(255,255,255,16); }"));
        QCOMPARE(panel->findChild<GlassContainer*>()->objectName(), QStringLiteral("MainWidget"));
    }

    void settings_button_sizes_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("sheet_part");
        QTest::newRow("70") << 70 << 31 << "font-size: 13px; border-radius: 15px;";
        QTest::newRow("125") << 125 << 55 << "font-size: 22px; border-radius: 27px;";
        QTest::newRow("160") << 160 << 70 << "font-size: 29px; border-radius: 35px;";
    }
    void settings_button_sizes()
    {
        QFETCH(int, percent);
        QFETCH(int, side);
        QFETCH(QString, sheet_part);
        auto rig = std::make_unique<PanelFixture>();
        SystemKorvel* panel = &rig->panel();
        rig->store().set(SettingKey::UI_SCALE, percent);
        panel->on_layout_changed();
        QCOMPARE(settings_button(*panel)->size(), QSize(side, side));
        QVERIFY(settings_button(*panel)->styleSheet().contains(sheet_part));
        QCOMPARE(settings_button(*panel)->text(), QStringLiteral("\u2699"));
    }

    void rebuild_keeps_the_button_and_discards_old_blocks()
    {
        auto rig = std::make_unique<PanelFixture>();
        SystemKorvel* panel = &rig->panel();
        QPointer<QPushButton> button = settings_button(*panel);
        QPointer<QWidget> old_cpu = module_block(*panel, "cpu");
        panel->move(300, 200);
        value_label(*panel, "cpu")->setText(QStringLiteral("5%"));
        rig->store().set(SettingKey::SHOW_NET, true);
        panel->on_layout_changed();
        QVERIFY(button);
        QCOMPARE(settings_button(*panel), button.data());
        QVERIFY(!old_cpu);
        QCOMPARE(value_label(*panel, "cpu")->text(), QStringLiteral("--"));
        QCOMPARE(panel->pos(), QPoint(300, 200)); // grows to the right
        QCOMPARE(panel->width(), 402 + 140 + 21);
        const int children = panel->findChildren<QObject*>().size();
        for (int i = 0; i < 20; ++i)
            panel->refresh_layout();
        QCOMPARE(panel->findChildren<QObject*>().size(), children);
    }

    void hover_shows_the_gear_without_resizing()
    {
        auto rig = std::make_unique<PanelFixture>();
        SystemKorvel* panel = &rig->panel();
        QVERIFY(panel->isVisible());
        QVERIFY(!settings_button(*panel)->isVisible());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(panel, &enter);
        QVERIFY(settings_button(*panel)->isVisible());
        QCOMPARE(panel->size(), QSize(402, 60));
        panel->refresh_layout(); // a rebuild keeps it shown
        QCoreApplication::processEvents();
        QVERIFY(settings_button(*panel)->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(panel, &leave);
        QVERIFY(!settings_button(*panel)->isVisible());
        panel->refresh_layout(); // nor shows it
        QCoreApplication::processEvents();
        QVERIFY(!settings_button(*panel)->isVisible());
    }

    void window_flags_follow_the_level_data()
    {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<bool>("on_top");
        QTest::newRow("top") << QByteArray("\"top\"") << true;
        QTest::newRow("bottom") << QByteArray("\"bottom\"") << false;
        QTest::newRow("normal") << QByteArray("\"normal\"") << false;
        QTest::newRow("Top") << QByteArray("\"Top\"") << false;
        QTest::newRow("number") << QByteArray("2") << false;
    }
    void window_flags_follow_the_level()
    {
        QFETCH(QByteArray, level);
        QFETCH(bool, on_top);
        auto rig = std::make_unique<PanelFixture>();
        SystemKorvel* panel = &rig->panel();
        panel->setGeometry(120, 80, 402, 60);
        rig->store().set(SettingKey::WINDOW_LEVEL, SettingValue::parse(level.constData()));
        panel->apply_window_flags();
        const Qt::WindowFlags flags = panel->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(flags.testFlag(Qt::WindowStaysOnTopHint), on_top);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), QRect(120, 80, 402, 60));
    }

    void insert_after_values()
    {
        QCOMPARE(WinZOrder::insert_after_for(StackingLevel::TOP), WinZOrder::HWND_TOPMOST);
        QCOMPARE(WinZOrder::insert_after_for(StackingLevel::BOTTOM), WinZOrder::HWND_BOTTOM);
        QCOMPARE(WinZOrder::insert_after_for(StackingLevel::NORMAL), WinZOrder::HWND_NOTOPMOST);
        QCOMPARE(WinZOrder::HWND_TOPMOST, std::intptr_t{-1});
        QCOMPARE(WinZOrder::HWND_NOTOPMOST, std::intptr_t{-2});
        QCOMPARE(WinZOrder::HWND_BOTTOM, std::intptr_t{1});
        QCOMPARE(WinZOrder::FLAGS, 83u);
    }

    void level_texts_read_back_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("is_level");
        for (const char* level : {"bottom", "normal", "top"})
            QTest::newRow(level) << level << true;
        for (const char* other : {"Top", " top", "top ", "", "above"})
            QTest::addRow("'%s'", other) << other << false;
    }
    void level_texts_read_back()
    {
        QFETCH(QString, text);
        QFETCH(bool, is_level);
        const std::optional<WindowLevel> level = parse_window_level(text.toStdString());
        QCOMPARE(level.has_value(), is_level);
        if (level)
            QCOMPARE(QString::fromLatin1(window_level_text(*level)), text);
    }

    void hand_edited_values_of_every_kind_start_the_panel()
    {
        auto rig = std::make_unique<PanelFixture>(
            "{\"ui_scale\": [1], \"show_cpu\": {\"a\": 1}, \"text_color\": 5, "
            "\"cpu_color\": null, \"window_level\": {}, \"bg_opacity\": \"x\", "
            "\"border_radius\": 1e308, \"pos_x\": \"?\", \"pos_y\": -1e308}");
        SystemKorvel* panel = &rig->panel();
        QCOMPARE(panel->size(), QSize(402, 60));
        QCOMPARE(module_bar(*panel, "cpu")->styleSheet(),
                 QStringLiteral("QProgressBar::chunk { background-color: ; border-radius: 2px; }"));
    }
};

QTEST_MAIN(TestPanel)
#include "test_panel.moc"
