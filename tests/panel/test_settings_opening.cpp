/*
 * Checks that open_settings() leads to a single, active settings dialog, even when that dialog or
 * the context menu is already open. The first call returns only after its dialog closes, so each
 * test arms when_shown beforehand and acts from its callback, which rejects the dialog to let the
 * call return. What the callback sees goes into locals that are verified afterwards.
 */
#include "support/modal_helpers.h"
#include "support/panel_fixture.h"
#include "ui/settings_dialog.h"

#include <QMenu>
#include <QTimer>
#include <QtTest>

namespace {

int dialogs_of(const SystemKorvel& panel)
{
    // Hidden dialogs count too, so 0 after closing means the dialog was destroyed or detached from
    // the panel.
    return int(panel.findChildren<SettingsDialog*>().size());
}

// Should an opening block where it must not, every dialog is closed after
// a while, so that the test fails instead of hanging; true once it has.
std::shared_ptr<bool> close_dialogs_after(int ms)
{
    // Shared with the timer's lambda, which may run after the caller has dropped its copy.
    auto fired = std::make_shared<bool>(false);
    QTimer::singleShot(ms, [fired] {
        *fired = true;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    return fired;
}

} // namespace

// What a second start asks of the running panel: its settings dialog.
class TestSettingsOpening : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quiet_offscreen_warnings(); }

    void a_request_while_the_dialog_is_open_reuses_it()
    {
        PanelFixture rig;
        int dialogs_then = 0;
        std::shared_ptr<bool> guard;
        auto ran = when_shown<SettingsDialog>([&](SettingsDialog* dialog) {
            guard = close_dialogs_after(3000);
            rig.panel().open_settings(); // returns at once
            // Counted before the reject, while the first dialog still exists: a second one would
            // make this 2.
            dialogs_then = dialogs_of(rig.panel());
            dialog->reject();
        });
        rig.panel().open_settings();
        // Checked first, since guard stays null unless the callback ran.
        QVERIFY(*ran);
        QVERIFY2(!*guard, "the second request ran a dialog of its own");
        QCOMPARE(dialogs_then, 1);
        QCOMPARE(dialogs_of(rig.panel()), 0);
    }

    void a_request_while_the_menu_is_open_closes_it()
    {
        PanelFixture rig;
        bool menu_gone = false;
        std::shared_ptr<bool> dialog_ran;
        auto menu_ran = when_shown<QMenu>(
            [&](QMenu*) {
                dialog_ran = when_shown<SettingsDialog>([&](SettingsDialog* dialog) {
                    // Sampled while the dialog is up; a check after it closed could not tell which
                    // of the two went first.
                    menu_gone = QApplication::activePopupWidget() == nullptr;
                    dialog->reject();
                });
                rig.panel().open_settings();
            },
            true);
        request_context_menu(&rig.panel());
        QVERIFY(*menu_ran);
        QVERIFY(dialog_ran && *dialog_ran);
        QVERIFY(menu_gone);
        QCOMPARE(dialogs_of(rig.panel()), 0);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void the_dialog_opens_active()
    {
        PanelFixture rig;
        bool active = false;
        auto ran = when_shown<SettingsDialog>([&](SettingsDialog* dialog) {
            // Activation can arrive after the dialog is shown, so it is polled.
            QTRY_VERIFY(QApplication::activeWindow() == dialog);
            active = true;
            dialog->reject();
        });
        rig.panel().open_settings();
        QVERIFY(*ran);
        QVERIFY(active);
    }
};

QTEST_MAIN(TestSettingsOpening)
#include "test_settings_opening.moc"
