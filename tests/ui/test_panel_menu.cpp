/*
 * Drives the panel's context menu and the settings dialog behind it as a user would, and checks
 * what the panel, the settings file and Qt's object trees look like afterwards. Menus and dialogs
 * block the caller until they close, so a test first arms when_shown with an action, then triggers
 * the opening, and looks at the returned flag once the call is back. Actions mostly note what they
 * see in locals, and the checks follow after the run. Each test gets a panel of its own from
 * PanelFixture. The helpers at the top measure how far drawn text stands out from its background.
 */
#include "panel/window/system_korvel.h"
#include "ui/settings_dialog.h"

#include "support/modal_helpers.h"
#include "support/panel_fixture.h"
#include "support/panel_parts.h"
#include "support/settled_geometry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// What one opening of the menu looked like.
struct MenuSeen {
    QPoint position;
    // Kept only to be compared with the panel's address.
    QWidget* parent = nullptr;
    QStringList entries;
    QString style;
};

MenuSeen describe(QMenu* menu)
{
    // Everything is copied out while the menu is open, so the checks need not touch the menu after
    // its run.
    MenuSeen seen{menu->pos(), menu->parentWidget(), {}, menu->styleSheet()};
    for (QAction* action : menu->actions())
        seen.entries << action->text();
    return seen;
}

// A dialog's control by its object name: a check box or colour button by
// its setting's key.
template <typename Control>
Control* control(QWidget* dialog, const char* name)
{
    // Null when no descendant has both this name and this type; the callers use the result
    // unchecked, so a renamed control must be renamed here too.
    return dialog->findChild<Control*>(QString::fromLatin1(name));
}

// Opens the settings dialog as a user does, from the menu of a right click
// on the panel, and runs `act` on it.
std::shared_ptr<bool> run_settings_dialog(QWidget* panel, std::function<void(SettingsDialog*)> act)
{
    // The entry must read exactly "Settings". Otherwise choose_menu_entry finds nothing, the menu
    // is closed, and the returned flag is still false.
    return open_from_menu<SettingsDialog>(panel, QStringLiteral("Settings"), std::move(act));
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb pixel)
{
    // Undoes the sRGB curve for one channel of 0 to 255. Values up to 10 take the linear branch
    // (10 / 255 = 0.0392); 30 gives about 0.013, and 255 gives 1.
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
        0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal colours to 21 for white and black: 1.05 / 0.05.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text as drawn in `area` of a grab: its background is the
// area's most common colour, its ink the pixel that stands out most.
double text_contrast(const QImage& grab, const QRect& area)
{
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <=: a height of 10
    // from y = 5 covers 5 to 14.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[grab.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Until a colour is chosen, background is 0, which counts nothing unless the grab has that
        // very value, so the first colour seen wins. A tie keeps the earlier one.
        if (it.value() > counts.value(background))
            background = it.key();
    }
    // An area of one colour, or an empty one, stays at 1.0. Text that was not drawn at all
    // therefore falls below the 4.5 limit instead of passing unnoticed.
    double strongest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(it.key(), background));
    return strongest;
}

// Where each text of the dialog's current page is drawn, in dialog
// coordinates, by what it says.
QList<QPair<QString, QRect>> text_areas(QDialog* dialog)
{
    QList<QPair<QString, QRect>> areas;
    // Takes a rectangle in the widget's own coordinates and moves it into the dialog's, where the
    // grab is read. The visibility test drops the controls on tab pages that are not current.
    auto add = [&](const QString& text, QWidget* widget, const QRect& local) {
        if (widget->isVisible())
            areas << qMakePair(text, QRect(widget->mapTo(dialog, local.topLeft()), local.size()));
    };
    for (QLabel* label : dialog->findChildren<QLabel*>())
        add(label->text(), label, label->contentsRect());
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
        // The style works out the rectangle from the option, not from the widget, so state and
        // text are filled in first. Only the contents are taken: the tick box beside them could
        // otherwise supply the strongest pixel.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        add(box->text(), box,
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
    }
    // The tab bar is visible on every page, so each tab is measured both as the current one and as
    // one of the others.
    auto* tab_bar = dialog->findChild<QTabBar*>();
    for (int i = 0; i < tab_bar->count(); ++i)
        add(tab_bar->tabText(i), tab_bar, tab_bar->tabRect(i));
    for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
        // Only the edit field counts, as the arrow next to it might stand out more than the text
        // does.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        add(combo->currentText(), combo,
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                           QStyle::SC_ComboBoxEditField, combo));
    }
    // A spin box draws its text in an inner line edit, so that is the widget whose area and
    // visibility matter.
    for (QSpinBox* spin : dialog->findChildren<QSpinBox*>())
        add(spin->text(), spin->findChild<QLineEdit*>(), spin->findChild<QLineEdit*>()->rect());
    return areas;
}

} // namespace

// QtTest runs the private slots in the order they are declared, with init and cleanup around each
// test and each data row. A slot whose name ends in _data supplies the rows for the test it is
// named after.
class TestPanelMenu : public QObject {
    Q_OBJECT

private:
    // Owns the panel; the pointer below is borrowed from it and must be set anew whenever the rig
    // is replaced.
    std::unique_ptr<PanelFixture> rig;
    SystemKorvel* panel = nullptr;

    QString path() const { return rig->settings_path(); }

    QPoint menu_anchor() const
    {
        // The button's lower left corner on the screen. It comes from the button's geometry, so it
        // can be asked for while the button is hidden.
        return settings_button(*panel)->mapToGlobal(QPoint(0, settings_button(*panel)->height()));
    }

    // Over the settings file's text; a null one means no file.
    void build_panel(const QByteArray& settings = QByteArray())
    {
        // The new fixture is complete before the assignment destroys the old one. A test that must
        // not have two panels at once resets the rig first.
        rig = std::make_unique<PanelFixture>(settings);
        panel = &rig->panel();
    }

    bool in_row(const char* module) const
    {
        // Being in the widget tree is not enough: the block must also have a place in the row's
        // layout, where indexOf gives -1 for a stranger.
        QWidget* block = module_block(*panel, module);
        return block && row_layout(*panel)->indexOf(block) >= 0;
    }

private slots:
    // Once for the whole run, not in init: a second call would get the filter itself back as the
    // previous handler, and it would then pass messages on to itself.
    void initTestCase() { quiet_offscreen_warnings(); }
    // No settings file is written, so a file found after a test was made by the panel or its
    // dialog.
    void init() { build_panel(); }

    void cleanup()
    {
        // Cleared first so that it does not point at a destroyed panel.
        panel = nullptr;
        rig.reset();
    }

    void menu_opens_at_button_corner_data()
    {
        QTest::addColumn<QString>("opened_by");
        QTest::newRow("button click") << "button";
        QTest::newRow("right click on panel") << "panel";
        QTest::newRow("right click on a bar") << "bar";
        QTest::newRow("right click on a title") << "title";
        QTest::newRow("menu key on panel") << "menu key";
    }

    void menu_opens_at_button_corner()
    {
        QFETCH(QString, opened_by);
        // Only the click needs the button. The other rows hide it, and the menu is still expected
        // at its corner.
        settings_button(*panel)->setVisible(opened_by == "button");
        // Let the row settle around the shown or hidden button first.
        QApplication::processEvents();
        const QPoint anchor = menu_anchor();
        MenuSeen seen;
        auto ran = when_shown<QMenu>(
            [&](QMenu* menu) {
                // Described before closing, since the menu is expected to be gone once its run
                // ends.
                seen = describe(menu);
                menu->close();
            },
            true);

        if (opened_by == "button")
            settings_button(*panel)->click();
        else if (opened_by == "panel")
            request_context_menu(panel);
        else if (opened_by == "bar")
            request_context_menu(module_bar(*panel, "cpu"));
        else if (opened_by == "title")
            request_context_menu(module_block(*panel, "ram")->findChild<QLabel*>("Title"));
        else
            request_context_menu(panel, QContextMenuEvent::Keyboard);

        // False when no menu came up within 500 ticks of 10 ms, about five seconds; the values in
        // seen would then mean nothing.
        QVERIFY(*ran);
        QCOMPARE(seen.position, anchor);
        QCOMPARE(seen.parent, panel);
        QCOMPARE(seen.entries, (QStringList{"Settings", "Exit"}));
        QCOMPARE(
            seen.style.simplified(),
            QStringLiteral("QMenu { background-color: #1e1e1e; color: white; border: 1px solid "
                           "#444; border-radius: 5px; } QMenu::item { padding: 5px 20px; } "
                           "QMenu::item:selected { background-color: #333; }"));
        // The menu must not stay behind as a child of the panel, and merely opening it must not
        // save any settings.
        QVERIFY(panel->findChildren<QMenu*>().isEmpty());
        QVERIFY(!QFileInfo::exists(path()));
    }

    void settings_entry_opens_dialog_over_panel()
    {
        QString title;
        QWidget* parent = nullptr;
        // Starts as a real flag, so that the check below fails cleanly, not on a null pointer, if
        // the menu never shows.
        auto dialog_ran = std::make_shared<bool>(false);
        auto menu_ran = when_shown<QMenu>(
            [&](QMenu* menu) {
                // Armed before the keys are sent, because Return leads to a dialog that blocks;
                // after that it would be too late to arm anything.
                dialog_ran = when_shown<SettingsDialog>([&](SettingsDialog* dialog) {
                    title = dialog->windowTitle();
                    parent = dialog->parentWidget();
                    QTest::keyClick(dialog, Qt::Key_Escape);
                });
                // The first Down lands on the first entry, "Settings".
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            },
            true);
        request_context_menu(panel);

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
        request_context_menu(panel);
        QVERIFY(*ran);
        // Nothing may have been opened by the way out of the menu.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!QFileInfo::exists(path()));
    }

    void dialog_changes_show_on_panel_while_open()
    {
        QCOMPARE(panel->size(), QSize(402, 60));
        QVERIFY(in_row("cpu"));

        // Noted in the action and checked after the run: a failing QVERIFY returns from the
        // function it is in, which inside the action would skip the reject and leave the dialog
        // open.
        QSize size_at_125;
        bool cpu_in_row_after_untick = true;
        bool stays_on_top = false;
        QString panel_style;
        auto colour_ran = std::make_shared<bool>(false);
        auto ran = run_settings_dialog(panel, [&](SettingsDialog* dialog) {
            control<QSpinBox>(dialog, "scale_spin")->setValue(125);
            size_at_125 = panel->size();

            control<QCheckBox>(dialog, "show_cpu")->click();
            // Read straight after the click, without going back to the event loop: the row has to
            // change at once.
            cpu_in_row_after_untick = in_row("cpu");

            control<QComboBox>(dialog, "level_combo")->setCurrentIndex(2);
            stays_on_top = panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint);

            // The picker blocks inside the click below, so its action is armed first. When click()
            // returns, the colour has been accepted and the style sheet can be read.
            colour_ran = when_shown<QColorDialog>([](QColorDialog* picker) {
                picker->setCurrentColor(QColor("#123456"));
                picker->accept();
            });
            control<QPushButton>(dialog, "text_color")->click();
            panel_style = panel->styleSheet();
            dialog->reject();
        });

        QVERIFY(*ran);
        // The height is 60 * 1.25 = 75. The width is not the plain product, which would be 502.5.
        QCOMPARE(size_at_125, QSize(499, 75));
        QVERIFY(!cpu_in_row_after_untick);
        QVERIFY(in_row("ram"));
        QVERIFY(panel->width() < 499);
        QVERIFY(stays_on_top);
        QVERIFY(*colour_ran);
        QVERIFY2(panel_style.contains("#123456"), qPrintable(panel_style));
        QVERIFY(panel->findChildren<SettingsDialog*>().isEmpty());
    }

    // Every change in the open dialog leaves the panel at the width formula's
    // size, to the pixel, once the event loop has settled: switching modules
    // off shrinks it, and the scale jumps both ways in one step.
    void dialog_changes_resize_the_panel_exactly()
    {
        QList<QSize> sizes;
        auto ran = run_settings_dialog(panel, [&](SettingsDialog* dialog) {
            // Waiting here runs the event loop inside the action. That does not start the action
            // again, as when_shown stops its timer before calling it.
            sizes << settled_size(*panel);
            for (const char* key : {"show_cpu", "show_ram", "show_cpu", "show_ram"}) {
                control<QCheckBox>(dialog, key)->click();
                sizes << settled_size(*panel);
            }
            for (int percent : {160, 70, 160}) {
                control<QSpinBox>(dialog, "scale_spin")->setValue(percent);
                sizes << settled_size(*panel);
            }
            dialog->reject();
        });
        QVERIFY(*ran);
        // One size at the start, four after the clicks and three after the scale steps. Each
        // module is 111 wide at 100%: 402 - 111 = 291 and 291 - 111 = 180, then back up. The
        // heights follow the scale: 60 * 1.6 = 96 and 60 * 0.7 = 42.
        const QList<QSize> expected{{402, 60}, {291, 60}, {180, 60}, {291, 60},
                                    {402, 60}, {644, 96}, {282, 42}, {644, 96}};
        QCOMPARE(sizes, expected);
    }

    // Every text of the dialog, as drawn over the panel that opened it, stands
    // out from what it is drawn on by at least 4.5:1. The panel's titles are
    // set black here, so that its style sheet reaching the dialog would show.
    void dialog_texts_are_readable()
    {
        rig->store().set(SettingKey::TEXT_COLOR, "#000000");
        panel->apply_styles();
        QStringList seen;
        QStringList unreadable;
        auto ran = run_settings_dialog(panel, [&](SettingsDialog* dialog) {
            auto* tabs = dialog->findChild<QTabWidget*>();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                // Lets the new page be laid out before its picture and its text areas are taken,
                // which must match.
                QCoreApplication::processEvents();
                const QImage grab = dialog->grab().toImage();
                for (const auto& [text, area] : text_areas(dialog)) {
                    const double ratio = text_contrast(grab, area);
                    // Every measured text is noted, readable or not, so that the end of the test
                    // can tell a clean result from one where nothing was measured.
                    seen << text;
                    if (ratio < 4.5)
                        unreadable << QStringLiteral("%1 %2:1").arg(text).arg(ratio, 0, 'f', 2);
                }
            }
            // The window level's list, open.
            auto* level = control<QComboBox>(dialog, "level_combo");
            // The open list is a window of its own and does not appear in the dialog's grab, so it
            // gets a separate one.
            level->showPopup();
            QCoreApplication::processEvents();
            QAbstractItemView* list = level->view();
            const QImage list_grab = list->grab().toImage();
            for (int row = 0; row < level->count(); ++row) {
                const QString text = level->itemText(row);
                // visualRect answers in the viewport's coordinates, while the grab includes the
                // list's frame, hence the shift. The intersection keeps the pixel reads inside the
                // picture.
                const QRect area = list->visualRect(list->model()->index(row, 0))
                                       .translated(list->viewport()->mapTo(list, QPoint())) &
                    list_grab.rect();
                const double ratio = text_contrast(list_grab, area);
                seen << text;
                if (ratio < 4.5)
                    unreadable << QStringLiteral("%1 %2:1").arg(text).arg(ratio, 0, 'f', 2);
            }
            level->hidePopup();
            dialog->reject();
        });
        QVERIFY(*ran);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
        // Guards against passing with nothing looked at: these texts must have been among those
        // measured.
        for (const char* text : {"CPU Monitor", "Battery Status", "Enable Fake Glass",
                                 "Lock Widget Position", "Window Level:", "Size Scale:", "Modules",
                                 "Colors", "Bat Color", "100%", "Always on Top"})
            QVERIFY2(seen.contains(QString::fromLatin1(text)), text);
    }

    void repeated_openings_leave_nothing_behind_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::newRow("opened and closed") << false;
        // The panel rebuilds its row and restyles while the dialog is open.
        QTest::newRow("a module switched in each") << true;
    }

    void repeated_openings_leave_nothing_behind()
    {
        QFETCH(bool, toggle);
        // Objects already waiting for deleteLater go now; otherwise they would be counted here and
        // be missing at the end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Something left behind could hang under the panel, stand alone as a window or hang under
        // the application, so all three are counted.
        const qsizetype children_before = panel->findChildren<QObject*>().size();
        const qsizetype windows_before = QApplication::topLevelWidgets().size();
        const qsizetype application_children_before = qApp->children().size();
        int menus = 0;
        int dialogs = 0;
        // An object left by each round would add up to 200. The number must stay even: each
        // toggling round flips the CPU module, and only after an even count is the row back to the
        // one counted above.
        for (int round = 0; round < 200; ++round) {
            when_shown<QMenu>(
                [&](QMenu* menu) {
                    // Counts the plain openings only; the menu that run_settings_dialog goes
                    // through is not included, so the total is 200 and not 400.
                    ++menus;
                    menu->close();
                },
                true);
            request_context_menu(panel);
            run_settings_dialog(panel, [&](SettingsDialog* dialog) {
                ++dialogs;
                if (toggle)
                    control<QCheckBox>(dialog, "show_cpu")->click();
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
        }
        // Closed windows may only be due for deletion, so those deletions are carried out before
        // counting again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(menus, 200);
        QCOMPARE(dialogs, 200);
        QCOMPARE(panel->findChildren<QObject*>().size(), children_before);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows_before);
        QCOMPARE(qApp->children().size(), application_children_before);
        // The file appears only in the row that changes a setting; opening and closing alone
        // writes nothing.
        QCOMPARE(QFileInfo::exists(path()), toggle);
    }

    // Qt's style sheet style keeps what it works out for each widget until
    // the widget goes, and forgets it then only for a widget it has taken
    // up as styled (Qt::WA_StyleSheet). Every widget of the dialog and of
    // its colour picker must be one when it goes, with the panel restyled
    // while they were open; any other stays in the caches for good.
    void closed_dialog_leaves_nothing_in_style_caches()
    {
        // Shared, because the handlers on the widgets hold on to the lists for as long as those
        // widgets live.
        auto watched = std::make_shared<QStringList>();
        auto kept = std::make_shared<QStringList>();
        auto watch = [watched, kept](QWidget* window) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                // Taken now: when destroyed is emitted, the derived class's destructor has already
                // run and the meta object would name a base class.
                const QString name = QString::fromLatin1(widget->metaObject()->className());
                *watched << name;
                // The attribute is read as the widget goes, not now, since restyling in between
                // can change it.
                QObject::connect(widget, &QObject::destroyed, [widget, name, kept] {
                    if (!widget->testAttribute(Qt::WA_StyleSheet))
                        *kept << name;
                });
            }
        };
        auto picker_ran = std::make_shared<bool>(false);
        auto ran = run_settings_dialog(panel, [&](SettingsDialog* dialog) {
            watch(dialog);
            picker_ran = when_shown<QColorDialog>([&](QColorDialog* picker) {
                // The picker is a window that comes up later, so watching the dialog at its start
                // did not cover it.
                watch(picker);
                picker->setCurrentColor(QColor("#123456"));
                picker->accept();
            });
            control<QPushButton>(dialog, "text_color")->click();
            control<QCheckBox>(dialog, "show_cpu")->click();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(*ran);
        QVERIFY(*picker_ran);
        // The kinds Qt leaves to their containers were among them.
        QVERIFY2(watched->count(QStringLiteral("QLineEdit")) >= 3, qPrintable(watched->join(' ')));
        // Qt makes this container itself for a combo box's list; finding it shows that the watch
        // reached widgets the dialog does not create by name.
        QVERIFY(watched->contains(QStringLiteral("QComboBoxPrivateContainer")));
        QVERIFY2(kept->isEmpty(), qPrintable(kept->join(QStringLiteral(", "))));
    }

    // Last: it runs the application's own event loop and ends it.
    void exit_entry_ends_event_loop_with_zero()
    {
        // The line break and the additional key make this text easy to tell from a file written
        // anew, and the last check compares it byte for byte.
        const QByteArray content = "{\"ui_scale\": 110,\n\"extra\": [1]}";
        panel = nullptr;
        // Without this, build_panel would create the second panel while the first still exists.
        rig.reset();
        build_panel(content);

        auto ran = when_shown<QMenu>(
            [](QMenu* menu) {
                // Two steps down: past "Settings" to "Exit".
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            },
            true);
        // Queued, so that the menu opens inside exec(): a request to quit made before the loop
        // runs would have no effect on it.
        QTimer::singleShot(0, panel, [this] { request_context_menu(panel); });
        // Should the entry not end the loop, this does, with another result.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(3); });
        // Gives 0 when the entry ends the loop, and 3 when the ten-second fallback does. The menu
        // helper gives up after about five seconds, so it has finished by then.
        const int result = QApplication::exec();
        QVERIFY(*ran);
        QCOMPARE(result, 0);
        QVERIFY(panel->findChildren<QMenu*>().isEmpty());
        QCOMPARE(file_bytes(path()), content);
    }
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its moc output has to be included below.
QTEST_MAIN(TestPanelMenu)
#include "test_panel_menu.moc"
