#include "panel/system_korvel.h"
#include "ui/settings_dialog.h"

#include "support/modal_helpers.h"
#include "support/panel_fixture.h"
#include "support/panel_parts.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What one opening of the menu looked like.
struct MenuSeen {
    QPoint position;
    QWidget* parent = nullptr;
    QStringList entries;
    QString style;
};

MenuSeen describe(QMenu* menu)
{
    MenuSeen seen{menu->pos(), menu->parentWidget(), {}, menu->styleSheet()};
    for (QAction* action : menu->actions())
        seen.entries << action->text();
    return seen;
}

QCheckBox* check_box(QWidget* dialog, const QString& text)
{
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

QPushButton* colour_button(QWidget* dialog, const QString& label)
{
    for (QLabel* shown : dialog->findChildren<QLabel*>()) {
        if (shown->text() == label)
            return qobject_cast<QPushButton*>(shown->buddy());
    }
    return nullptr;
}

void send_right_click(QWidget* target)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestPanelMenu : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PanelRig> rig;
    SystemKorvel* panel = nullptr;

    QString path() const { return dir->filePath(QStringLiteral("korvel_v12_config.json")); }

    QPoint menu_anchor() const
    {
        return settings_button(*panel)->mapToGlobal(QPoint(0, settings_button(*panel)->height()));
    }

    void build_panel()
    {
        rig = std::make_unique<PanelRig>(path().toStdString());
        panel = &rig->panel;
    }

    bool in_row(const char* module) const
    {
        QWidget* block = module_block(*panel, module);
        return block && row_layout(*panel)->indexOf(block) >= 0;
    }

private slots:
    void initTestCase() { quiet_offscreen_warnings(); }
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        build_panel();
    }

    void cleanup()
    {
        panel = nullptr;
        rig.reset();
        dir.reset();
    }

    void menu_opens_at_button_corner_data()
    {
        QTest::addColumn<QString>("opened_by");
        QTest::newRow("button click") << "button";
        QTest::newRow("right click on panel") << "panel";
        QTest::newRow("right click on a bar") << "bar";
        QTest::newRow("right click on a title") << "title";
        QTest::newRow("button hidden") << "hidden button";
    }

    void menu_opens_at_button_corner()
    {
        QFETCH(QString, opened_by);
        settings_button(*panel)->setVisible(opened_by == "button");
        // Let the row settle around the shown or hidden button first.
        QApplication::processEvents();
        const QPoint anchor = menu_anchor();
        MenuSeen seen;
        auto ran = when_shown<QMenu>(
            [&](QMenu* menu) {
                seen = describe(menu);
                menu->close();
            },
            true);

        if (opened_by == "button")
            settings_button(*panel)->click();
        else if (opened_by == "panel")
            send_right_click(panel);
        else if (opened_by == "bar")
            send_right_click(module_bar(*panel, "cpu"));
        else if (opened_by == "title")
            send_right_click(module_block(*panel, "ram")->findChild<QLabel*>("Title"));
        else
            panel->show_menu();

        QVERIFY(*ran);
        QCOMPARE(seen.position, anchor);
        QCOMPARE(seen.parent, panel);
        QCOMPARE(seen.entries, (QStringList{"Settings", "Exit"}));
        QCOMPARE(
            seen.style.simplified(),
            QStringLiteral("QMenu { background-color: #1e1e1e; color: white; border: 1px solid "
                           "#444; border-radius: 5px; } QMenu::item { padding: 5px 20px; } "
                           "QMenu::item:selected { background-color: #333; }"));
        QVERIFY(panel->findChildren<QMenu*>().isEmpty());
        QVERIFY(!QFileInfo::exists(path()));
    }

    void settings_entry_opens_dialog_over_panel()
    {
        QString title;
        QWidget* parent = nullptr;
        auto dialog_ran = std::make_shared<bool>(false);
        auto menu_ran = when_shown<QMenu>(
            [&](QMenu* menu) {
                dialog_ran = when_shown<SettingsDialog>([&](SettingsDialog* dialog) {
                    title = dialog->windowTitle();
                    parent = dialog->parentWidget();
                    QTest::keyClick(dialog, Qt::Key_Escape);
                });
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            },
            true);
        panel->show_menu();

        QVERIFY(*menu_ran);
        QVERIFY(*dialog_ran);
        QCOMPARE(title, QStringLiteral("Korvel Settings"));
        QCOMPARE(parent, panel);
        QVERIFY(panel->findChildren<SettingsDialog*>().isEmpty());
        QVERIFY(panel->findChildren<QMenu*>().isEmpty());
        QVERIFY(!QFileInfo::exists(path()));
    }

    void escape_closes_menu_without_effect()
    {
        auto ran =
            when_shown<QMenu>([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); }, true);
        panel->show_menu();
        QVERIFY(*ran);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!QFileInfo::exists(path()));
    }

    void dialog_changes_show_on_panel_while_open()
    {
        QCOMPARE(panel->size(), QSize(402, 60));
        QVERIFY(in_row("cpu"));

        QSize size_at_125;
        bool cpu_in_row_after_untick = true;
        bool stays_on_top = false;
        QString panel_style;
        auto colour_ran = std::make_shared<bool>(false);
        auto ran = when_shown<SettingsDialog>([&](SettingsDialog* dialog) {
            dialog->scale_spin->setValue(125);
            size_at_125 = panel->size();

            check_box(dialog, "CPU Monitor")->click();
            cpu_in_row_after_untick = in_row("cpu");

            dialog->level_combo->setCurrentIndex(2);
            stays_on_top = panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint);

            colour_ran = when_shown<QColorDialog>([](QColorDialog* picker) {
                picker->setCurrentColor(QColor("#123456"));
                picker->accept();
            });
            colour_button(dialog, "Text Color")->click();
            panel_style = panel->styleSheet();
            dialog->reject();
        });
        panel->open_settings_dialog();

        QVERIFY(*ran);
        QCOMPARE(size_at_125, QSize(499, 75));
        QVERIFY(!cpu_in_row_after_untick);
        QVERIFY(in_row("ram"));
        QVERIFY(panel->width() < 499);
        QVERIFY(stays_on_top);
        QVERIFY(*colour_ran);
        QVERIFY2(panel_style.contains("#123456"), qPrintable(panel_style));
        QVERIFY(panel->findChildren<SettingsDialog*>().isEmpty());
    }

    void repeated_openings_leave_nothing_behind()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype children_before = panel->findChildren<QObject*>().size();
        int menus = 0;
        int dialogs = 0;
        for (int round = 0; round < 200; ++round) {
            when_shown<QMenu>(
                [&](QMenu* menu) {
                    ++menus;
                    menu->close();
                },
                true);
            panel->show_menu();
            when_shown<SettingsDialog>([&](SettingsDialog* dialog) {
                ++dialogs;
                dialog->reject();
            });
            panel->open_settings_dialog();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(menus, 200);
        QCOMPARE(dialogs, 200);
        QCOMPARE(panel->findChildren<QObject*>().size(), children_before);
        QVERIFY(!QFileInfo::exists(path()));
    }

    // Last: it runs the application's own event loop and ends it.
    void exit_entry_ends_event_loop_with_zero()
    {
        const QByteArray content = "{\"ui_scale\": 110,\n\"extra\": [1]}";
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        panel = nullptr;
        rig.reset();
        build_panel();

        auto ran = when_shown<QMenu>(
            [](QMenu* menu) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            },
            true);
        QTimer::singleShot(0, panel, [this] { panel->show_menu(); });
        // Should the entry not end the loop, this does, with another result.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(3); });
        const int result = QApplication::exec();
        QVERIFY(*ran);
        QCOMPARE(result, 0);
        QVERIFY(panel->findChildren<QMenu*>().isEmpty());
        QCOMPARE(file_bytes(path()), content);
    }
};

QTEST_MAIN(TestPanelMenu)
#include "test_panel_menu.moc"
