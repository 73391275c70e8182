#include "ui/settings_dialog.h"

#include "support/modal_helpers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const char* const FILE_NAME = "korvel_v12_config.json";

// The disk figure is the system volume's, named as the system's users know it.
#ifdef Q_OS_WIN
const char* const DISK_LABEL = "Disk Usage (C:)";
#else
const char* const DISK_LABEL = "Disk Usage (/)";
#endif

QWidget* field_for_label(QWidget& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label->buddy();
    }
    return nullptr;
}

QCheckBox* check_box(QWidget& dialog, const QString& text)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ConfigManager> cfg;
    std::unique_ptr<SettingsDialog> dialog;
    std::unique_ptr<QSignalSpy> style_spy, layout_spy, level_spy;

    QString path() const { return dir->filePath(QString::fromLatin1(FILE_NAME)); }

    // A dialog over a store loaded from `content`; a null content means no file.
    void open_dialog(const char* content = nullptr)
    {
        if (content) {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        cfg = std::make_unique<ConfigManager>(path().toStdString());
        dialog = std::make_unique<SettingsDialog>(*cfg);
        style_spy = std::make_unique<QSignalSpy>(dialog.get(), &SettingsDialog::style_updated);
        layout_spy = std::make_unique<QSignalSpy>(dialog.get(), &SettingsDialog::layout_updated);
        level_spy = std::make_unique<QSignalSpy>(dialog.get(), &SettingsDialog::level_updated);
    }

    QString signal_counts() const
    {
        return QStringLiteral("style %1 layout %2 level %3")
            .arg(style_spy->count())
            .arg(layout_spy->count())
            .arg(level_spy->count());
    }

    // The value the file holds for `key`, as JSON text that tells 1, 1.0 and
    // true apart; "absent" without file or key.
    QString stored_in_file(const std::string& key) const
    {
        const QByteArray bytes = file_bytes(path());
        const auto parsed = SettingValue::parse(bytes.toStdString(), nullptr, false);
        if (!parsed.is_object() || !parsed.contains(key))
            return QStringLiteral("absent");
        return QString::fromStdString(parsed.at(key).dump());
    }

    QPushButton* colour_button(const QString& label)
    {
        return qobject_cast<QPushButton*>(field_for_label(*dialog, label));
    }

    // Opens the colour dialog from the button and confirms `colour` (the
    // initial one when invalid) or cancels.
    QColor run_colour_dialog(QPushButton* button, const QColor& colour, bool confirm)
    {
        QColor initial;
        auto ran = when_shown<QColorDialog>([&](QColorDialog* picker) {
            initial = picker->currentColor();
            if (colour.isValid())
                picker->setCurrentColor(colour);
            confirm ? picker->accept() : picker->reject();
        });
        button->click();
        if (!*ran)
            qWarning("colour dialog never showed");
        return initial;
    }

private slots:
    void initTestCase() { quiet_offscreen_warnings(); }
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        style_spy.reset();
        layout_spy.reset();
        level_spy.reset();
        dialog.reset();
        cfg.reset();
        dir.reset();
    }

    void window_and_tabs()
    {
        open_dialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Korvel Settings"));
        QCOMPARE(dialog->size(), QSize(360, 520));
        auto* tabs = dialog->findChild<QTabWidget*>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Modules"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Design"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Colors"));
        QCOMPARE(tabs->currentIndex(), 0);

        QCOMPARE(field_for_label(*dialog, QStringLiteral("Window Level:")), dialog->level_combo);
        QCOMPARE(field_for_label(*dialog, QStringLiteral("Tint / Opacity:")),
                 dialog->opacity_slider);
        QCOMPARE(field_for_label(*dialog, QStringLiteral("Corner Radius:")), dialog->radius_spin);
        QCOMPARE(field_for_label(*dialog, QStringLiteral("Size Scale:")), dialog->scale_spin);
        QCOMPARE(dialog->level_combo->itemText(0), QStringLiteral("Pinned to Desktop (Bottom)"));
        QCOMPARE(dialog->level_combo->itemText(1), QStringLiteral("Normal"));
        QCOMPARE(dialog->level_combo->itemText(2), QStringLiteral("Always on Top"));
        QCOMPARE(dialog->scale_spin->text(), QStringLiteral("100%"));
        QCOMPARE(dialog->opacity_slider->orientation(), Qt::Horizontal);

        auto* colours = qobject_cast<QFormLayout*>(tabs->widget(2)->layout());
        QVERIFY(colours);
        QCOMPARE(colours->rowCount(), 8);
        QVERIFY(colours->itemAt(2, QFormLayout::SpanningRole));
        const QStringList labels{"Background Tint", "Text Color", "CPU Color", "RAM Color",
                                 "Disk Color",      "Net Color",  "Bat Color"};
        for (const QString& label : labels) {
            QPushButton* button = colour_button(label);
            QVERIFY2(button, qPrintable(label));
            QCOMPARE(button->size(), QSize(60, 25));
        }
        QCOMPARE(colour_button("CPU Color")->styleSheet(),
                 QStringLiteral("background-color: #ff4d4d; border: 1px solid #555;"));
    }

    void first_values_and_nothing_written_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("shown");

        QTest::newRow("opacity 300 shows 255")
            << QByteArray("{\"bg_opacity\": 300}") << "opacity" << 255;
        QTest::newRow("opacity -5 shows 0") << QByteArray("{\"bg_opacity\": -5}") << "opacity" << 0;
        QTest::newRow("radius 60 shows 40")
            << QByteArray("{\"border_radius\": 60}") << "radius" << 40;
        QTest::newRow("radius 17.9 shows 17")
            << QByteArray("{\"border_radius\": 17.9}") << "radius" << 17;
        QTest::newRow("radius 1e300 shows 40")
            << QByteArray("{\"border_radius\": 1e300}") << "radius" << 40;
        QTest::newRow("scale 50 shows 70") << QByteArray("{\"ui_scale\": 50}") << "scale" << 70;
        QTest::newRow("scale text 130")
            << QByteArray("{\"ui_scale\": \" 130 \"}") << "scale" << 130;
        QTest::newRow("scale beyond 32 bits does not wrap")
            << QByteArray("{\"ui_scale\": 4294967396}") << "scale" << 160;
        QTest::newRow("scale null shows the default")
            << QByteArray("{\"ui_scale\": null}") << "scale" << 100;
        QTest::newRow("scale word shows the default")
            << QByteArray("{\"ui_scale\": \"big\"}") << "scale" << 100;
        QTest::newRow("scale true shows 70") << QByteArray("{\"ui_scale\": true}") << "scale" << 70;
        QTest::newRow("net 1 is checked")
            << QByteArray("{\"show_net\": 1}") << "Network Traffic" << 1;
        QTest::newRow("net 'false' is checked")
            << QByteArray("{\"show_net\": \"false\"}") << "Network Traffic" << 1;
        QTest::newRow("cpu 0.0 is unchecked")
            << QByteArray("{\"show_cpu\": 0.0}") << "CPU Monitor" << 0;
        QTest::newRow("cpu empty text is unchecked")
            << QByteArray("{\"show_cpu\": \"\"}") << "CPU Monitor" << 0;
        QTest::newRow("glass null is unchecked")
            << QByteArray("{\"fake_glass\": null}") << "Enable Fake Glass" << 0;
        QTest::newRow("lock [0] is checked")
            << QByteArray("{\"lock_position\": [0]}") << "Lock Widget Position" << 1;
        QTest::newRow("level Top shows bottom")
            << QByteArray("{\"window_level\": \"Top\"}") << "level" << 0;
        QTest::newRow("level normal")
            << QByteArray("{\"window_level\": \"normal\"}") << "level" << 1;
        QTest::newRow("level top") << QByteArray("{\"window_level\": \"top\"}") << "level" << 2;
        QTest::newRow("colour not a text") << QByteArray("{\"cpu_color\": 5}") << "CPU Color" << -1;
    }

    void first_values_and_nothing_written()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, control);
        QFETCH(int, shown);
        open_dialog(content.constData());
        const QDateTime written = QFileInfo(path()).lastModified();

        if (control == "opacity")
            QCOMPARE(dialog->opacity_slider->value(), shown);
        else if (control == "radius")
            QCOMPARE(dialog->radius_spin->value(), shown);
        else if (control == "scale")
            QCOMPARE(dialog->scale_spin->value(), shown);
        else if (control == "level")
            QCOMPARE(dialog->level_combo->currentIndex(), shown);
        else if (QCheckBox* box = check_box(*dialog, control))
            QCOMPARE(int(box->isChecked()), shown);
        else
            QVERIFY(colour_button(control));

        when_shown<SettingsDialog>([](SettingsDialog* shown_dialog) { shown_dialog->reject(); });
        dialog->exec();
        QCOMPARE(file_bytes(path()), content);
        QCOMPARE(QFileInfo(path()).lastModified(), written);
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 0"));
    }

    void opening_without_file_creates_none()
    {
        open_dialog();
        auto ran = when_shown<SettingsDialog>([](SettingsDialog* shown) { shown->reject(); });
        dialog->exec();
        QVERIFY(*ran);
        QVERIFY(!QFileInfo::exists(path()));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 0"));
    }

    void each_change_stores_and_signals_once_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("emitted");

        const QString style = "style 1 layout 0 level 0";
        const QString layout = "style 0 layout 1 level 0";
        const QString level = "style 0 layout 0 level 1";
        QTest::newRow("cpu off") << "CPU Monitor" << 0 << "show_cpu"
                                 << "false" << layout;
        QTest::newRow("ram off") << "RAM Monitor" << 0 << "show_ram"
                                 << "false" << layout;
        QTest::newRow("disk on") << DISK_LABEL << 1 << "show_disk"
                                 << "true" << layout;
        QTest::newRow("net on") << "Network Traffic" << 1 << "show_net"
                                << "true" << layout;
        QTest::newRow("bat off") << "Battery Status" << 0 << "show_bat"
                                 << "false" << layout;
        QTest::newRow("glass off") << "Enable Fake Glass" << 0 << "fake_glass"
                                   << "false" << style;
        QTest::newRow("lock on") << "Lock Widget Position" << 1 << "lock_position"
                                 << "true" << style;
        QTest::newRow("opacity") << "opacity" << 200 << "bg_opacity"
                                 << "200" << style;
        QTest::newRow("radius") << "radius" << 25 << "border_radius"
                                << "25" << style;
        QTest::newRow("scale") << "scale" << 125 << "ui_scale"
                               << "125" << layout;
        QTest::newRow("level normal") << "level" << 1 << "window_level"
                                      << "\"normal\"" << level;
        QTest::newRow("level top") << "level" << 2 << "window_level"
                                   << "\"top\"" << level;
    }

    void each_change_stores_and_signals_once()
    {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, emitted);
        open_dialog();

        // The store must already hold the new value when the signal arrives.
        QString seen_at_signal;
        auto remember = [&] {
            seen_at_signal = QString::fromStdString(cfg->get(key.toStdString())->dump());
        };
        connect(dialog.get(), &SettingsDialog::style_updated, this, remember);
        connect(dialog.get(), &SettingsDialog::layout_updated, this, remember);
        connect(dialog.get(), &SettingsDialog::level_updated, this, remember);

        if (control == "opacity")
            dialog->opacity_slider->setValue(value);
        else if (control == "radius")
            dialog->radius_spin->setValue(value);
        else if (control == "scale")
            dialog->scale_spin->setValue(value);
        else if (control == "level")
            dialog->level_combo->setCurrentIndex(value);
        else {
            QCheckBox* box = check_box(*dialog, control);
            QVERIFY(box);
            QCOMPARE(int(box->isChecked()), 1 - value);
            box->click();
        }

        QCOMPARE(signal_counts(), emitted);
        QCOMPARE(stored_in_file(key.toStdString()), stored);
        QCOMPARE(seen_at_signal, stored);
    }

    void toggle_of_odd_value_stores_boolean()
    {
        open_dialog("{\"show_net\": 1, \"show_cpu\": \"yes\"}");
        check_box(*dialog, "Network Traffic")->click();
        check_box(*dialog, "CPU Monitor")->click();
        QCOMPARE(stored_in_file("show_net"), QStringLiteral("false"));
        QCOMPARE(stored_in_file("show_cpu"), QStringLiteral("false"));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 2 level 0"));
    }

    void all_modules_may_be_switched_off()
    {
        open_dialog("{\"show_disk\": true, \"show_net\": true}");
        for (const char* label :
             {"CPU Monitor", "RAM Monitor", DISK_LABEL, "Network Traffic", "Battery Status"})
            check_box(*dialog, label)->click();
        for (const char* key : {"show_cpu", "show_ram", "show_disk", "show_net", "show_bat"})
            QCOMPARE(stored_in_file(key), QStringLiteral("false"));
    }

    void unknown_level_kept_until_changed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("Top") << QByteArray("{\"window_level\": \"Top\"}");
        QTest::newRow("empty") << QByteArray("{\"window_level\": \"\"}");
        QTest::newRow("number") << QByteArray("{\"window_level\": 2}");
        QTest::newRow("null") << QByteArray("{\"window_level\": null}");
    }

    void unknown_level_kept_until_changed()
    {
        QFETCH(QByteArray, content);
        open_dialog(content.constData());
        QCOMPARE(dialog->level_combo->currentIndex(), 0);

        dialog->level_combo->setCurrentIndex(0);
        QCOMPARE(file_bytes(path()), content);
        QCOMPARE(level_spy->count(), 0);

        dialog->level_combo->setCurrentIndex(1);
        QCOMPARE(stored_in_file("window_level"), QStringLiteral("\"normal\""));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 1"));
    }

    void arrow_keys_store_every_step()
    {
        open_dialog();
        QCOMPARE(dialog->opacity_slider->value(), 150);
        for (int step = 1; step <= 10; ++step) {
            QTest::keyClick(dialog->opacity_slider, Qt::Key_Right);
            QCOMPARE(stored_in_file("bg_opacity"), QString::number(150 + step));
        }
        QCOMPARE(signal_counts(), QStringLiteral("style 10 layout 0 level 0"));
    }

    void dragging_the_slider_stores_every_value()
    {
        open_dialog();
        std::vector<int> stored;
        connect(dialog.get(), &SettingsDialog::style_updated, this,
                [&] { stored.push_back(int(cfg->get_int("bg_opacity"))); });
        dialog->opacity_slider->setSliderDown(true);
        for (int position = 140; position >= 135; --position)
            dialog->opacity_slider->setSliderPosition(position);
        dialog->opacity_slider->setSliderDown(false);
        QCOMPARE(stored, (std::vector<int>{140, 139, 138, 137, 136, 135}));
        QCOMPARE(stored_in_file("bg_opacity"), QStringLiteral("135"));
    }

    void spin_boxes_stay_in_range_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("scale typed 200") << "scale"
                                         << "200" << 70 << 160;
        QTest::newRow("scale typed 5") << "scale"
                                       << "5" << 70 << 160;
        QTest::newRow("scale typed -90") << "scale"
                                         << "-90" << 70 << 160;
        QTest::newRow("scale typed 155") << "scale"
                                         << "155" << 70 << 160;
        QTest::newRow("radius typed 99") << "radius"
                                         << "99" << 0 << 40;
        QTest::newRow("radius typed -3") << "radius"
                                         << "-3" << 0 << 40;
        QTest::newRow("radius typed 39") << "radius"
                                         << "39" << 0 << 40;
    }

    void spin_boxes_stay_in_range()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        open_dialog();
        QSpinBox* spin = control == "scale" ? dialog->scale_spin : dialog->radius_spin;
        const std::string key = control == "scale" ? "ui_scale" : "border_radius";

        std::vector<std::int64_t> stored;
        auto record = [&] { stored.push_back(cfg->get(key)->get<std::int64_t>()); };
        connect(dialog.get(), &SettingsDialog::style_updated, this, record);
        connect(dialog.get(), &SettingsDialog::layout_updated, this, record);

        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Enter);
        for (int step = 0; step < 100; ++step)
            QTest::keyClick(spin, Qt::Key_Up);
        QTest::keyClick(spin, Qt::Key_PageUp);
        for (int step = 0; step < 200; ++step)
            QTest::keyClick(spin, Qt::Key_Down);
        QTest::keyClick(spin, Qt::Key_PageDown);

        QVERIFY(!stored.empty());
        for (std::int64_t value : stored)
            QVERIFY2(value >= minimum && value <= maximum, qPrintable(QString::number(value)));
        QCOMPARE(stored.back(), std::int64_t(minimum));
        QCOMPARE(stored_in_file(key), QString::number(minimum));
    }

    void colour_choice_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<QColor>("initial");
        QTest::addColumn<QString>("stored");

        const QColor keep;
        QTest::newRow("new colour")
            << QByteArray() << "CPU Color"
            << "cpu_color" << QColor(0x12, 0xab, 0x34) << QColor("#ff4d4d") << "#12ab34";
        QTest::newRow("unchanged default still stored")
            << QByteArray() << "Background Tint"
            << "bg_color" << keep << QColor("#0a0a0a") << "#0a0a0a";
        QTest::newRow("upper-case hex")
            << QByteArray("{\"text_color\": \"#ABCDEF\"}") << "Text Color"
            << "text_color" << keep << QColor("#abcdef") << "#abcdef";
        QTest::newRow("colour name") << QByteArray("{\"bat_color\": \"red\"}") << "Bat Color"
                                     << "bat_color" << keep << QColor("#ff0000") << "#ff0000";
        QTest::newRow("not a text") << QByteArray("{\"net_color\": 7}") << "Net Color"
                                    << "net_color" << QColor("#010203") << QColor() << "#010203";
    }

    void colour_choice()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, label);
        QFETCH(QString, key);
        QFETCH(QColor, chosen);
        QFETCH(QColor, initial);
        QFETCH(QString, stored);
        open_dialog(content.isEmpty() ? nullptr : content.constData());
        QPushButton* button = colour_button(label);
        QVERIFY(button);

        const QColor shown_first = run_colour_dialog(button, chosen, true);
        if (initial.isValid())
            QCOMPARE(shown_first, initial);
        QCOMPARE(stored_in_file(key.toStdString()), '"' + stored + '"');
        QCOMPARE(button->styleSheet(),
                 QStringLiteral("background-color: %1; border: 1px solid #555;").arg(stored));
        QCOMPARE(signal_counts(), QStringLiteral("style 1 layout 0 level 0"));
    }

    void colour_cancelled_changes_nothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("hand-written file") << QByteArray("{\"ram_color\": \"Lime\"}");
    }

    void colour_cancelled_changes_nothing()
    {
        QFETCH(QByteArray, content);
        open_dialog(content.isEmpty() ? nullptr : content.constData());
        QPushButton* button = colour_button("RAM Color");
        const QString sheet_before = button->styleSheet();
        run_colour_dialog(button, QColor("#123456"), false);
        QCOMPARE(QFileInfo::exists(path()), !content.isEmpty());
        QCOMPARE(file_bytes(path()), content);
        QCOMPARE(button->styleSheet(), sheet_before);
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 0"));
    }

    void second_opening_shows_earlier_changes()
    {
        open_dialog();
        dialog->scale_spin->setValue(125);
        dialog->level_combo->setCurrentIndex(2);
        check_box(*dialog, "Network Traffic")->click();
        dialog = std::make_unique<SettingsDialog>(*cfg);
        QCOMPARE(dialog->scale_spin->value(), 125);
        QCOMPARE(dialog->level_combo->currentIndex(), 2);
        QVERIFY(check_box(*dialog, "Network Traffic")->isChecked());
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
