#include "ui/settings_dialog.h"

#include "platform/autostart.h"
#include "platform/system_disk.h"
#include "settings/config_manager.h"
#include "settings/readings.h"
#include "stats/module_table.h"
#include "support/marking_translator.h"
#include "support/modal_helpers.h"
#include "ui/language.h"

#include <QAbstractSlider>
#include <QDir>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <vector>

namespace {

// The disk figure is the system volume's, named as the system's users know it.
QString disk_toggle_text()
{
    return QStringLiteral("Disk Usage (%1)").arg(QString::fromLatin1(system_volume_name()));
}

QWidget* field_for_label(QWidget& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label->buddy();
    }
    return nullptr;
}

// A control by its object name: the level combo, the slider and the spin
// boxes by theirs, check boxes and colour buttons by their setting's key.
template <typename Control = QWidget>
Control* control(QWidget& dialog, const QString& name)
{
    return dialog.findChild<Control*>(name);
}

// What a control shows as a number: a value, an index, 1 for checked; -1
// for a control without one (a colour button).
int shown_value(QWidget* widget)
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        return slider->value();
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        return spin->value();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentIndex();
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return int(box->isChecked());
    return -1;
}

// Moves a slider, spin box or combo to `value`; clicks a check box.
void change_control(QWidget* widget, int value)
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        slider->setValue(value);
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(value);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setCurrentIndex(value);
    else if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->click();
}

// A row of a form as "label = field's object name", "spacer" for an empty
// frame across both columns.
QString form_row(const QFormLayout& form, int row)
{
    if (QLayoutItem* across = form.itemAt(row, QFormLayout::SpanningRole)) {
        auto* frame = qobject_cast<QFrame*>(across->widget());
        return frame && frame->frameShape() == QFrame::NoFrame ? QStringLiteral("spacer")
                                                               : QStringLiteral("?");
    }
    QLayoutItem* label_item = form.itemAt(row, QFormLayout::LabelRole);
    QLayoutItem* field_item = form.itemAt(row, QFormLayout::FieldRole);
    auto* label = label_item ? qobject_cast<QLabel*>(label_item->widget()) : nullptr;
    if (!label || !field_item || !field_item->widget())
        return QStringLiteral("?");
    return label->text() + QStringLiteral(" = ") + field_item->widget()->objectName();
}

// The system's autostart as the test sets it; it notes each change asked of
// it, and fails where the test says.
class ScriptedAutostart final : public Autostart {
public:
    AutostartState current = AutostartState::OFF;
    std::optional<UserMessage> failure;
    std::vector<std::string>* changes = nullptr;

    AutostartState state() override { return current; }
    std::optional<UserMessage> turn_on() override { return change("on", AutostartState::ON); }
    std::optional<UserMessage> turn_off() override { return change("off", AutostartState::OFF); }
    const std::string& working_dir() const override { return dir; }

private:
    std::string dir = "/home/ann/panel";

    std::optional<UserMessage> change(const char* what, AutostartState after)
    {
        changes->push_back(what);
        if (!failure)
            current = after;
        return failure;
    }
};

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ConfigManager> cfg;
    std::unique_ptr<SettingsDialog> dialog;
    std::unique_ptr<QSignalSpy> style_spy, layout_spy, level_spy, alerts_spy;
    // What the panel answers when the dialog asks why a module has no figure.
    std::map<std::string, QString> reasons;
    // What the next dialog takes as the system's autostart; none by default.
    std::unique_ptr<Autostart> next_autostart;

    QString path() const
    {
        return dir->filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
    }

    // A dialog over a store loaded from `content`; a null content means no file.
    void open_dialog(const char* content = nullptr)
    {
        if (content) {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        cfg = std::make_unique<ConfigManager>(path().toStdString());
        make_dialog();
        style_spy = std::make_unique<QSignalSpy>(dialog.get(), &SettingsDialog::style_updated);
        layout_spy = std::make_unique<QSignalSpy>(dialog.get(), &SettingsDialog::layout_updated);
        level_spy = std::make_unique<QSignalSpy>(dialog.get(), &SettingsDialog::level_updated);
        alerts_spy = std::make_unique<QSignalSpy>(dialog.get(), &SettingsDialog::alerts_updated);
    }

    void make_dialog()
    {
        dialog = std::make_unique<SettingsDialog>(
            *cfg,
            [this](const ModuleDescriptor& module) -> std::optional<QString> {
                const auto found = reasons.find(module.key);
                if (found == reasons.end())
                    return std::nullopt;
                return found->second;
            },
            std::move(next_autostart));
    }

    QString signal_counts() const
    {
        return QStringLiteral("style %1 layout %2 level %3 alerts %4")
            .arg(style_spy->count())
            .arg(layout_spy->count())
            .arg(level_spy->count())
            .arg(alerts_spy->count());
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

    // A file in the store's form with `key`'s value replaced where it
    // stands, or appended last where the file lacks it.
    static QByteArray with_entry(QByteArray file, const QString& key, const QString& value)
    {
        const QByteArray eol = file.contains("\r\n") ? "\r\n" : "\n";
        const QByteArray entry = '"' + key.toUtf8() + "\": ";
        const qsizetype at = file.indexOf(entry);
        if (at < 0) {
            file.chop(eol.size() + 1);
            return file + ',' + eol + "    " + entry + value.toUtf8() + eol + '}';
        }
        const qsizetype value_at = at + entry.size();
        qsizetype end = file.indexOf(eol, value_at);
        if (file.at(end - 1) == ',')
            --end;
        return file.replace(value_at, end - value_at, value.toUtf8());
    }

    QTabWidget* tabs() const { return dialog->findChild<QTabWidget*>(); }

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
        alerts_spy.reset();
        dialog.reset();
        cfg.reset();
        dir.reset();
        reasons.clear();
    }

    void window_and_design_tab()
    {
        open_dialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Korvel Settings"));
        QCOMPARE(dialog->size(), QSize(360, 520));
        QVERIFY(tabs());
        QCOMPARE(tabs()->count(), 4);
        QCOMPARE(tabs()->tabText(0), QStringLiteral("Modules"));
        QCOMPARE(tabs()->tabText(1), QStringLiteral("Design"));
        QCOMPARE(tabs()->tabText(2), QStringLiteral("Colors"));
        QCOMPARE(tabs()->tabText(3), QStringLiteral("Alerts"));
        QCOMPARE(tabs()->currentIndex(), 0);

        auto* level = control<QComboBox>(*dialog, "level_combo");
        auto* opacity = control<QSlider>(*dialog, "opacity_slider");
        auto* radius = control<QSpinBox>(*dialog, "radius_spin");
        auto* scale = control<QSpinBox>(*dialog, "scale_spin");
        QVERIFY(level && opacity && radius && scale);
        QCOMPARE(field_for_label(*dialog, QStringLiteral("Window Level:")), level);
        QCOMPARE(field_for_label(*dialog, QStringLiteral("Tint / Opacity:")), opacity);
        QCOMPARE(field_for_label(*dialog, QStringLiteral("Corner Radius:")), radius);
        QCOMPARE(field_for_label(*dialog, QStringLiteral("Size Scale:")), scale);
        QCOMPARE(level->itemText(0), QStringLiteral("Pinned to Desktop (Bottom)"));
        QCOMPARE(level->itemText(1), QStringLiteral("Normal"));
        QCOMPARE(level->itemText(2), QStringLiteral("Always on Top"));
        QCOMPARE(scale->text(), QStringLiteral("100%"));
        QCOMPARE(opacity->orientation(), Qt::Horizontal);
        QCOMPARE(control<QCheckBox>(*dialog, "fake_glass")->text(),
                 QStringLiteral("Enable Fake Glass"));
        QCOMPARE(control<QCheckBox>(*dialog, "lock_position")->text(),
                 QStringLiteral("Lock Widget Position"));
        QCOMPARE(control<QCheckBox>(*dialog, "show_details")->text(),
                 QStringLiteral("Show details on hover"));
        QVERIFY(control<QCheckBox>(*dialog, "show_details")->isChecked());
    }

    // The Language combo follows Size Scale: the system's language first,
    // then each language in its own name.
    void language_combo()
    {
        open_dialog();
        auto* form = qobject_cast<QFormLayout*>(tabs()->widget(1)->layout());
        auto* combo = control<QComboBox>(*dialog, "language_combo");
        QVERIFY(form && combo);
        QCOMPARE(field_for_label(*dialog, QStringLiteral("Language:")), combo);
        int scale_row = -1, language_row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(control<QSpinBox>(*dialog, "scale_spin"), &scale_row, &role);
        form->getWidgetPosition(combo, &language_row, &role);
        QCOMPARE(language_row, scale_row + 1);
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        const QStringList expected{
            QStringLiteral("System default"),
            QStringLiteral("Deutsch"),
            QStringLiteral("Fran\u00e7ais"),
            QStringLiteral("Espa\u00f1ol"),
            QStringLiteral("Portugu\u00eas (Brasil)"),
            QStringLiteral("Italiano"),
            QStringLiteral("Polski"),
            QStringLiteral("\u0420\u0443\u0441\u0441\u043a\u0438\u0439"),
            QStringLiteral("\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430"),
            QStringLiteral("\u7b80\u4f53\u4e2d\u6587"),
            QStringLiteral("\u65e5\u672c\u8a9e")};
        QCOMPARE(entries, expected);
        QCOMPARE(combo->currentIndex(), 0);
    }

    // The open dialog takes every text anew when the language changes (a
    // translator installed or removed), the languages' own names aside.
    void retranslates_when_the_language_changes()
    {
        reasons["gpu"] = QStringLiteral("no GPU found");
        open_dialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto texts = [this] {
            QStringList seen{dialog->windowTitle()};
            for (int i = 0; i < tabs()->count(); ++i)
                seen << tabs()->tabText(i);
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                seen << label->text();
            for (const QCheckBox* box : dialog->findChildren<QCheckBox*>())
                seen << box->text() << box->toolTip();
            for (const QComboBox* combo : dialog->findChildren<QComboBox*>()) {
                for (int i = 0; i < combo->count(); ++i)
                    seen << combo->itemText(i);
            }
            seen.removeAll(QString());
            return seen;
        };
        const QStringList english = texts();
        QVERIFY(english.contains(QStringLiteral("Window Level:")));
        QVERIFY(english.contains(QStringLiteral("no GPU found")));
        QVERIFY(english.contains(QStringLiteral("Deutsch")));

        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QStringList expected;
        for (const QString& text : english) {
            const bool own_name = control<QComboBox>(*dialog, "language_combo")->findText(text) > 0;
            expected << (own_name ? text : QStringLiteral("[%1]").arg(text));
        }
        QCOMPARE(texts(), expected);

        QCoreApplication::removeTranslator(&marking);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(texts(), english);
    }

    // Each box with its label and its setting, in the row's order.
    void modules_tab_in_row_order()
    {
        open_dialog();
        QLayout* page = tabs()->widget(0)->layout();
        QStringList boxes;
        for (int i = 0; i < page->count(); ++i) {
            if (auto* box = qobject_cast<QCheckBox*>(page->itemAt(i)->widget()))
                boxes << box->text() + QStringLiteral(" = ") + box->objectName();
        }
        const QStringList expected{"CPU Monitor = show_cpu",
                                   "RAM Monitor = show_ram",
                                   disk_toggle_text() + " = show_disk",
                                   "Network Traffic = show_net",
                                   "Battery Status = show_bat",
                                   "CPU Temperature = show_temp",
                                   "GPU Load = show_gpu",
                                   "Disk Activity = show_io"};
        QCOMPARE(boxes, expected);
    }

    // A module without a figure on this machine says why with its box, and
    // a box stored ticked there is unticked like any other.
    void unavailable_module_says_why()
    {
        reasons["temp"] = QStringLiteral("no temperature sensor found");
        open_dialog("{\"show_temp\": true}");
        auto* box = control<QCheckBox>(*dialog, "show_temp");
        auto* note = control<QLabel>(*dialog, "temp_reason");
        QVERIFY(box && note);
        QCOMPARE(note->text(), QStringLiteral("no temperature sensor found"));
        QCOMPARE(box->toolTip(), note->text());
        QVERIFY(box->isEnabled() && box->isChecked());
        QVERIFY(!control<QLabel>(*dialog, "gpu_reason"));
        QCOMPARE(control<QCheckBox>(*dialog, "show_gpu")->toolTip(), QString());

        box->click();
        QCOMPARE(stored_in_file("show_temp"), QStringLiteral("false"));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 1 level 0 alerts 0"));
        // The note stands under its own box.
        QLayout* page = tabs()->widget(0)->layout();
        QCOMPARE(page->indexOf(note), page->indexOf(box) + 1);
    }

    // The sign-in box after the lock, with the directory the panel will
    // start in; each click asks the system once; a failure leaves the box
    // as it was and says why; the settings file is never touched.
    void autostart_box_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("first_message");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<bool>("ticked_after");
        QTest::addColumn<QString>("message_after");
        const int off = int(AutostartState::OFF), on = int(AutostartState::ON);
        const int theirs = int(AutostartState::SOMEONE_ELSES);
        const QString in_the_way = "Another program or copy of Korvel starts at sign-in under "
                                   "this name; it is left as it is.";
        QTest::newRow("off, ticked") << off << false << false << ""
                                     << "on" << true << "";
        QTest::newRow("on, unticked") << on << false << true << ""
                                      << "off" << false << "";
        QTest::newRow("write fails") << off << true << false << ""
                                     << "on" << false << "cannot write: Read-only file system";
        QTest::newRow("removal fails") << on << true << true << ""
                                       << "off" << true << "cannot write: Read-only file system";
        QTest::newRow("someone else's") << theirs << true << false << in_the_way << "on" << false
                                        << "cannot write: Read-only file system";
    }
    void autostart_box()
    {
        QFETCH(int, state);
        QFETCH(bool, fails);
        QFETCH(bool, ticked);
        QFETCH(QString, first_message);
        QFETCH(QString, changes);
        QFETCH(bool, ticked_after);
        QFETCH(QString, message_after);
        std::vector<std::string> asked;
        auto system = std::make_unique<ScriptedAutostart>();
        system->current = AutostartState(state);
        system->changes = &asked;
        if (fails)
            system->failure = UserMessage{"cannot write: %1", {"Read-only file system"}};
        next_autostart = std::move(system);
        open_dialog();

        auto* form = qobject_cast<QFormLayout*>(tabs()->widget(1)->layout());
        auto* box = control<QCheckBox>(*dialog, "autostart");
        auto* where = control<QLabel>(*dialog, "autostart_dir");
        auto* message = control<QLabel>(*dialog, "autostart_message");
        QVERIFY(form && box && where && message);
        QCOMPARE(box->text(), QStringLiteral("Start Korvel when I sign in"));
        // Lock, click-through with its notes, full-screen hiding, then the
        // details switch, then this box.
        int lock_row = -1, through_row = -1, hide_row = -1, details_row = -1, box_row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(control<QCheckBox>(*dialog, "lock_position"), &lock_row, &role);
        form->getWidgetPosition(control<QCheckBox>(*dialog, "click_through"), &through_row, &role);
        form->getWidgetPosition(control<QCheckBox>(*dialog, "hide_fullscreen"), &hide_row, &role);
        form->getWidgetPosition(control<QCheckBox>(*dialog, "show_details"), &details_row, &role);
        form->getWidgetPosition(box, &box_row, &role);
        QCOMPARE(through_row, lock_row + 1);
        QCOMPARE(hide_row, through_row + 3);
        QCOMPARE(details_row, hide_row + 1);
        QCOMPARE(box_row, details_row + 1);
        QCOMPARE(where->text(),
                 QStringLiteral("Starts in %1")
                     .arg(QDir::toNativeSeparators(QStringLiteral("/home/ann/panel"))));
        QCOMPARE(box->isChecked(), ticked);
        QCOMPARE(message->text(), first_message);
        QCOMPARE(message->isHidden(), first_message.isEmpty());

        box->click();
        QCOMPARE(QString::fromStdString(asked.empty() ? "" : asked.front()), changes);
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(box->isChecked(), ticked_after);
        QCOMPARE(message->text(), message_after);
        QCOMPARE(message->isHidden(), message_after.isEmpty());
        QVERIFY(!QFileInfo::exists(path()));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 0 alerts 0"));
    }

    // The system's words go into the message as they are: a path that
    // holds a "%1" of its own takes nothing of the error text.
    void autostart_failure_filled_in_once()
    {
        std::vector<std::string> asked;
        auto system = std::make_unique<ScriptedAutostart>();
        system->changes = &asked;
        system->failure =
            UserMessage{"cannot write %1: %2", {"/home/ann/100%1/korvel.desktop", "No space left"}};
        next_autostart = std::move(system);
        open_dialog();
        control<QCheckBox>(*dialog, "autostart")->click();
        QCOMPARE(control<QLabel>(*dialog, "autostart_message")->text(),
                 QStringLiteral("cannot write /home/ann/100%1/korvel.desktop: No space left"));
    }

    void no_autostart_no_box()
    {
        open_dialog();
        QVERIFY(!control<QCheckBox>(*dialog, "autostart"));
    }

    void colors_tab_in_row_order()
    {
        open_dialog();
        auto* form = qobject_cast<QFormLayout*>(tabs()->widget(2)->layout());
        QVERIFY(form);
        QStringList rows;
        for (int row = 0; row < form->rowCount(); ++row)
            rows << form_row(*form, row);
        const QStringList expected{"Background Tint = bg_color",
                                   "Text Color = text_color",
                                   "spacer",
                                   "CPU Color = cpu_color",
                                   "RAM Color = ram_color",
                                   "Disk Color = disk_color",
                                   "Net Color = net_color",
                                   "Bat Color = bat_color",
                                   "Temp Color = temp_color",
                                   "GPU Color = gpu_color",
                                   "Disk Activity Color = io_color"};
        QCOMPARE(rows, expected);
        for (QPushButton* button : tabs()->widget(2)->findChildren<QPushButton*>())
            QCOMPARE(button->size(), QSize(60, 25));
        QCOMPARE(control<QPushButton>(*dialog, "cpu_color")->styleSheet(),
                 QStringLiteral("background-color: #ff4d4d; border: 1px solid #555;"));
    }

    // A row a figure: its check box, its level with the level's unit and its
    // seconds, in the row's order; then the alert colour.
    void alerts_tab_in_row_order()
    {
        open_dialog();
        QWidget* page = tabs()->widget(3);
        auto* grid = page->findChild<QGridLayout*>();
        QVERIFY(grid);
        QStringList rows;
        for (int row = 1; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 3; ++column) {
                QWidget* cell = grid->itemAtPosition(row, column)->widget();
                const auto* spin = qobject_cast<QSpinBox*>(cell);
                const auto* box = qobject_cast<QCheckBox*>(cell);
                cells << cell->objectName() +
                        (spin ? QStringLiteral(" %1%2").arg(spin->value()).arg(spin->suffix())
                              : QStringLiteral(" ") + box->text());
            }
            rows << cells.join(QStringLiteral(", "));
        }
        const QStringList expected{
            "cpu_alert_on CPU alert, cpu_alert_level 90%, cpu_alert_seconds 10 s",
            "ram_alert_on RAM alert, ram_alert_level 90%, ram_alert_seconds 5 s",
            "disk_alert_on SSD alert, disk_alert_level 95%, disk_alert_seconds 5 s",
            QStringLiteral("temp_alert_on TMP alert, temp_alert_level 90\u00b0C, "
                           "temp_alert_seconds 5 s"),
            "gpu_alert_on GPU alert, gpu_alert_level 95%, gpu_alert_seconds 30 s",
            "bat_alert_on BAT alert, bat_alert_level 15%, bat_alert_seconds 5 s"};
        QCOMPARE(rows, expected);
        const auto* level = control<QSpinBox>(*dialog, "temp_alert_level");
        QCOMPARE(level->minimum(), 30);
        QCOMPARE(level->maximum(), 120);
        QCOMPARE(control<QSpinBox>(*dialog, "bat_alert_level")->maximum(), 99);
        QCOMPARE(control<QSpinBox>(*dialog, "cpu_alert_seconds")->maximum(), 600);
        QCOMPARE(level->accessibleName(), QStringLiteral("TMP alert level"));
        auto* colour = page->findChild<QFormLayout*>();
        QVERIFY(colour);
        QCOMPARE(form_row(*colour, 0), QStringLiteral("Alert Color = alert_color"));
        QCOMPARE(control<QPushButton>(*dialog, "alert_color")->styleSheet(),
                 QStringLiteral("background-color: #ff3b30; border: 1px solid #555;"));
    }

    // Each control takes its first value through the setting's typed reading
    // (odd values in full are the readings' own tests), and opening and
    // closing the dialog writes nothing.
    void first_values_and_nothing_written_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("shown");

        QTest::newRow("opacity beyond 32 bits does not wrap")
            << QByteArray("{\"bg_opacity\": 4294967396}") << "opacity_slider" << 255;
        QTest::newRow("radius 17.9 shows 17")
            << QByteArray("{\"border_radius\": 17.9}") << "radius_spin" << 17;
        QTest::newRow("scale text 200 shows 160")
            << QByteArray("{\"ui_scale\": \"200\"}") << "scale_spin" << 160;
        QTest::newRow("net 'false' is checked")
            << QByteArray("{\"show_net\": \"false\"}") << "show_net" << 1;
        QTest::newRow("level Top shows bottom")
            << QByteArray("{\"window_level\": \"Top\"}") << "level_combo" << 0;
        QTest::newRow("level normal")
            << QByteArray("{\"window_level\": \"normal\"}") << "level_combo" << 1;
        QTest::newRow("level top")
            << QByteArray("{\"window_level\": \"top\"}") << "level_combo" << 2;
        QTest::newRow("colour not a text") << QByteArray("{\"cpu_color\": 5}") << "cpu_color" << -1;
        QTest::newRow("language fr")
            << QByteArray("{\"language\": \"fr\"}") << "language_combo" << 2;
        QTest::newRow("language ja, last")
            << QByteArray("{\"language\": \"ja\"}") << "language_combo" << 10;
        QTest::newRow("language empty")
            << QByteArray("{\"language\": \"\"}") << "language_combo" << 0;
        QTest::newRow("language unknown")
            << QByteArray("{\"language\": \"tlh\"}") << "language_combo" << 0;
        QTest::newRow("language of other case")
            << QByteArray("{\"language\": \"FR\"}") << "language_combo" << 0;
        QTest::newRow("language not a text")
            << QByteArray("{\"language\": 7}") << "language_combo" << 0;
        // An alert's value outside its range shows the default the panel
        // alerts at, not the nearest bound.
        QTest::newRow("cpu alert level 900 shows 90")
            << QByteArray("{\"cpu_alert_level\": 900}") << "cpu_alert_level" << 90;
        QTest::newRow("temp alert level text 100")
            << QByteArray("{\"temp_alert_level\": \"100\"}") << "temp_alert_level" << 100;
        QTest::newRow("bat alert seconds -1 shows 5")
            << QByteArray("{\"bat_alert_seconds\": -1}") << "bat_alert_seconds" << 5;
        QTest::newRow("gpu alert off by default") << QByteArray("{}") << "gpu_alert_on" << 0;
        QTest::newRow("cpu alert on by default") << QByteArray("{}") << "cpu_alert_on" << 1;
        QTest::newRow("ram alert 0 is off")
            << QByteArray("{\"ram_alert_on\": 0}") << "ram_alert_on" << 0;
    }

    void first_values_and_nothing_written()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, control);
        QFETCH(int, shown);
        open_dialog(content.constData());
        const QDateTime written = QFileInfo(path()).lastModified();

        QWidget* widget = ::control(*dialog, control);
        QVERIFY(widget);
        QCOMPARE(shown_value(widget), shown);

        when_shown<SettingsDialog>([](SettingsDialog* shown_dialog) { shown_dialog->reject(); });
        dialog->exec();
        QCOMPARE(file_bytes(path()), content);
        QCOMPARE(QFileInfo(path()).lastModified(), written);
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 0 alerts 0"));
    }

    void opening_without_file_creates_none()
    {
        open_dialog();
        auto ran = when_shown<SettingsDialog>([](SettingsDialog* shown) { shown->reject(); });
        dialog->exec();
        QVERIFY(*ran);
        QVERIFY(!QFileInfo::exists(path()));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 0 alerts 0"));
    }

    void each_change_stores_and_signals_once_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("emitted");

        const QString style = "style 1 layout 0 level 0 alerts 0";
        const QString layout = "style 0 layout 1 level 0 alerts 0";
        const QString level = "style 0 layout 0 level 1 alerts 0";
        QTest::newRow("cpu off") << "show_cpu" << 0 << "show_cpu"
                                 << "false" << layout;
        QTest::newRow("ram off") << "show_ram" << 0 << "show_ram"
                                 << "false" << layout;
        QTest::newRow("disk on") << "show_disk" << 1 << "show_disk"
                                 << "true" << layout;
        QTest::newRow("net on") << "show_net" << 1 << "show_net"
                                << "true" << layout;
        QTest::newRow("bat off") << "show_bat" << 0 << "show_bat"
                                 << "false" << layout;
        QTest::newRow("glass off") << "fake_glass" << 0 << "fake_glass"
                                   << "false" << style;
        QTest::newRow("lock on") << "lock_position" << 1 << "lock_position"
                                 << "true" << style;
        QTest::newRow("opacity") << "opacity_slider" << 200 << "bg_opacity"
                                 << "200" << style;
        QTest::newRow("radius") << "radius_spin" << 25 << "border_radius"
                                << "25" << style;
        QTest::newRow("scale") << "scale_spin" << 125 << "ui_scale"
                               << "125" << layout;
        QTest::newRow("level normal") << "level_combo" << 1 << "window_level"
                                      << "\"normal\"" << level;
        QTest::newRow("level top") << "level_combo" << 2 << "window_level"
                                   << "\"top\"" << level;
        // Settings that the file's fixed form lacks are appended after
        // everything the file holds.
        QTest::newRow("temperature on") << "show_temp" << 1 << "show_temp"
                                        << "true" << layout;
        QTest::newRow("gpu on") << "show_gpu" << 1 << "show_gpu"
                                << "true" << layout;
        // Applied by the dialog itself, through the translators: no signal.
        QTest::newRow("language French") << "language_combo" << 2 << "language"
                                         << "\"fr\""
                                         << "style 0 layout 0 level 0 alerts 0";
        QTest::newRow("language system default") << "language_combo" << 0 << "language"
                                                 << "\"\""
                                                 << "style 0 layout 0 level 0 alerts 0";
        const QString alerts = "style 0 layout 0 level 0 alerts 1";
        QTest::newRow("cpu alert off") << "cpu_alert_on" << 0 << "cpu_alert_on"
                                       << "false" << alerts;
        QTest::newRow("gpu alert on") << "gpu_alert_on" << 1 << "gpu_alert_on"
                                      << "true" << alerts;
        QTest::newRow("cpu alert level") << "cpu_alert_level" << 30 << "cpu_alert_level"
                                         << "30" << alerts;
        QTest::newRow("temp alert level") << "temp_alert_level" << 100 << "temp_alert_level"
                                          << "100" << alerts;
        QTest::newRow("bat alert level") << "bat_alert_level" << 20 << "bat_alert_level"
                                         << "20" << alerts;
        QTest::newRow("cpu alert seconds") << "cpu_alert_seconds" << 2 << "cpu_alert_seconds"
                                           << "2" << alerts;
        QTest::newRow("disk alert seconds 0") << "disk_alert_seconds" << 0 << "disk_alert_seconds"
                                              << "0" << alerts;
        QTest::newRow("desktop notices on") << "alert_notify" << 1 << "alert_notify"
                                            << "true" << alerts;
        QTest::newRow("full-screen hiding off") << "hide_fullscreen" << 0 << "hide_fullscreen"
                                                << "false" << level;
        // Read by the panel when a card is about to open: no signal.
        QTest::newRow("details off") << "show_details" << 0 << "show_details"
                                     << "false"
                                     << "style 0 layout 0 level 0 alerts 0";
    }

    void each_change_stores_and_signals_once()
    {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, emitted);
        const std::optional<SettingKey> setting = setting_key_named(key.toStdString());
        QVERIFY(setting);
        // A file in the store's own form that holds the twenty settings and
        // one key of another program's after them.
        SettingValue held = DEFAULT_CONFIG();
        held["their_key"] = "theirs";
        const std::string before = ConfigManager::serialize(held);
        open_dialog(before.c_str());

        // The store must already hold the new value when the signal arrives.
        QString seen_at_signal;
        auto remember = [&] { seen_at_signal = QString::fromStdString(cfg->get(*setting).dump()); };
        connect(dialog.get(), &SettingsDialog::style_updated, this, remember);
        connect(dialog.get(), &SettingsDialog::layout_updated, this, remember);
        connect(dialog.get(), &SettingsDialog::level_updated, this, remember);
        connect(dialog.get(), &SettingsDialog::alerts_updated, this, remember);

        QWidget* widget = ::control(*dialog, control);
        QVERIFY(widget);
        // A check box is clicked from the other state.
        if (qobject_cast<QCheckBox*>(widget))
            QCOMPARE(shown_value(widget), 1 - value);
        // The system default is picked from another entry.
        if (control == QStringLiteral("language_combo") && value == 0)
            change_control(widget, 1);
        change_control(widget, value);
        use_language(std::string());

        QCOMPARE(signal_counts(), emitted);
        QCOMPARE(stored_in_file(key.toStdString()), stored);
        if (emitted != QStringLiteral("style 0 layout 0 level 0 alerts 0"))
            QCOMPARE(seen_at_signal, stored);
        // Every other byte as it was: no key added, moved or rewritten.
        QCOMPARE(file_bytes(path()), with_entry(QByteArray::fromStdString(before), key, stored));
    }

    // Refused until a second start reaches the panel, which is then the way
    // back; the dialog follows a change of that while it is open.
    void click_through_box_refused_without_a_way_back()
    {
        open_dialog();
        auto* box = control<QCheckBox>(*dialog, "click_through");
        auto* note = control<QLabel>(*dialog, "click_through_note");
        auto* reason = control<QLabel>(*dialog, "click_through_reason");
        QVERIFY(box && note && reason);
        QCOMPARE(box->text(), QStringLiteral("Let clicks pass through"));
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
        QVERIFY(!reason->isHidden());
        QVERIFY(note->isHidden());
        box->click();
        QVERIFY(!box->isChecked());

        dialog->set_second_start_heard(true);
        QVERIFY(box->isEnabled());
        QVERIFY(reason->isHidden());
        QCOMPARE(note->text(),
                 QStringLiteral("To reach Korvel again, start it again from the menu"));
        QVERIFY(!note->isHidden());
        box->click();
        QCOMPARE(stored_in_file("click_through"), QStringLiteral("true"));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 1 alerts 0"));

        dialog->set_second_start_heard(false);
        QVERIFY(!box->isEnabled());
        QVERIFY(!reason->isHidden());
    }

    void toggle_of_odd_value_stores_boolean()
    {
        open_dialog("{\"show_net\": 1, \"show_cpu\": \"yes\"}");
        control<QCheckBox>(*dialog, "show_net")->click();
        control<QCheckBox>(*dialog, "show_cpu")->click();
        QCOMPARE(stored_in_file("show_net"), QStringLiteral("false"));
        QCOMPARE(stored_in_file("show_cpu"), QStringLiteral("false"));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 2 level 0 alerts 0"));
    }

    void all_modules_may_be_switched_off()
    {
        open_dialog("{\"show_disk\": true, \"show_net\": true}");
        const char* const keys[] = {"show_cpu", "show_ram", "show_disk", "show_net", "show_bat"};
        for (const char* key : keys)
            control<QCheckBox>(*dialog, key)->click();
        for (const char* key : keys)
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
        auto* level = control<QComboBox>(*dialog, "level_combo");
        QCOMPARE(level->currentIndex(), 0);

        level->setCurrentIndex(0);
        QCOMPARE(file_bytes(path()), content);
        QCOMPARE(level_spy->count(), 0);

        level->setCurrentIndex(1);
        QCOMPARE(stored_in_file("window_level"), QStringLiteral("\"normal\""));
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 1 alerts 0"));
    }

    void arrow_keys_store_every_step()
    {
        open_dialog();
        auto* slider = control<QSlider>(*dialog, "opacity_slider");
        QCOMPARE(slider->value(), 150);
        for (int step = 1; step <= 10; ++step) {
            QTest::keyClick(slider, Qt::Key_Right);
            QCOMPARE(stored_in_file("bg_opacity"), QString::number(150 + step));
        }
        QCOMPARE(signal_counts(), QStringLiteral("style 10 layout 0 level 0 alerts 0"));
    }

    void dragging_the_slider_stores_every_value()
    {
        open_dialog();
        auto* slider = control<QSlider>(*dialog, "opacity_slider");
        std::vector<std::int64_t> stored;
        connect(dialog.get(), &SettingsDialog::style_updated, this,
                [&] { stored.push_back(integer_setting(*cfg, SettingKey::BG_OPACITY)); });
        slider->setSliderDown(true);
        for (int position = 140; position >= 135; --position)
            slider->setSliderPosition(position);
        slider->setSliderDown(false);
        QCOMPARE(stored, (std::vector<std::int64_t>{140, 139, 138, 137, 136, 135}));
        QCOMPARE(stored_in_file("bg_opacity"), QStringLiteral("135"));
    }

    void spin_boxes_stay_in_range_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("scale typed 200") << "scale_spin"
                                         << "200" << 70 << 160;
        QTest::newRow("scale typed 5") << "scale_spin"
                                       << "5" << 70 << 160;
        QTest::newRow("scale typed -90") << "scale_spin"
                                         << "-90" << 70 << 160;
        QTest::newRow("scale typed 155") << "scale_spin"
                                         << "155" << 70 << 160;
        QTest::newRow("radius typed 99") << "radius_spin"
                                         << "99" << 0 << 40;
        QTest::newRow("radius typed -3") << "radius_spin"
                                         << "-3" << 0 << 40;
        QTest::newRow("radius typed 39") << "radius_spin"
                                         << "39" << 0 << 40;
    }

    void spin_boxes_stay_in_range()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        open_dialog();
        auto* spin = ::control<QSpinBox>(*dialog, control);
        QVERIFY(spin);
        const SettingKey key =
            control == "scale_spin" ? SettingKey::UI_SCALE : SettingKey::BORDER_RADIUS;

        std::vector<std::int64_t> stored;
        auto record = [&] { stored.push_back(integer_setting(*cfg, key)); };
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
        QCOMPARE(stored_in_file(setting_row(key).name), QString::number(minimum));
    }

    void colour_choice_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<QColor>("initial");
        QTest::addColumn<QString>("stored");

        const QColor keep;
        QTest::newRow("new colour") << QByteArray() << "cpu_color" << QColor(0x12, 0xab, 0x34)
                                    << QColor("#ff4d4d") << "#12ab34";
        QTest::newRow("unchanged default still stored")
            << QByteArray() << "bg_color" << keep << QColor("#0a0a0a") << "#0a0a0a";
        QTest::newRow("upper-case hex") << QByteArray("{\"text_color\": \"#ABCDEF\"}")
                                        << "text_color" << keep << QColor("#abcdef") << "#abcdef";
        QTest::newRow("colour name") << QByteArray("{\"bat_color\": \"red\"}") << "bat_color"
                                     << keep << QColor("#ff0000") << "#ff0000";
        QTest::newRow("not a text") << QByteArray("{\"net_color\": 7}") << "net_color"
                                    << QColor("#010203") << QColor() << "#010203";
        QTest::newRow("alert colour") << QByteArray() << "alert_color" << QColor(0x30, 0x60, 0xff)
                                      << QColor("#ff3b30") << "#3060ff";
        QTest::newRow("alert colour name")
            << QByteArray("{\"alert_color\": \"orange\"}") << "alert_color" << keep
            << QColor("#ffa500") << "#ffa500";
    }

    void colour_choice()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QColor, chosen);
        QFETCH(QColor, initial);
        QFETCH(QString, stored);
        open_dialog(content.isEmpty() ? nullptr : content.constData());
        auto* button = control<QPushButton>(*dialog, key);
        QVERIFY(button);

        const QColor shown_first = run_colour_dialog(button, chosen, true);
        if (initial.isValid())
            QCOMPARE(shown_first, initial);
        QCOMPARE(stored_in_file(key.toStdString()), '"' + stored + '"');
        QCOMPARE(button->styleSheet(),
                 QStringLiteral("background-color: %1; border: 1px solid #555;").arg(stored));
        QCOMPARE(signal_counts(), QStringLiteral("style 1 layout 0 level 0 alerts 0"));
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
        auto* button = control<QPushButton>(*dialog, "ram_color");
        const QString sheet_before = button->styleSheet();
        run_colour_dialog(button, QColor("#123456"), false);
        QCOMPARE(QFileInfo::exists(path()), !content.isEmpty());
        QCOMPARE(file_bytes(path()), content);
        QCOMPARE(button->styleSheet(), sheet_before);
        QCOMPARE(signal_counts(), QStringLiteral("style 0 layout 0 level 0 alerts 0"));
    }

    void second_opening_shows_earlier_changes()
    {
        open_dialog();
        control<QSpinBox>(*dialog, "scale_spin")->setValue(125);
        control<QComboBox>(*dialog, "level_combo")->setCurrentIndex(2);
        control<QCheckBox>(*dialog, "show_net")->click();
        make_dialog();
        QCOMPARE(control<QSpinBox>(*dialog, "scale_spin")->value(), 125);
        QCOMPARE(control<QComboBox>(*dialog, "level_combo")->currentIndex(), 2);
        QVERIFY(control<QCheckBox>(*dialog, "show_net")->isChecked());
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
