// Dragging the panel with the mouse and storing where it was dropped.
#include "support/modal_helpers.h"
#include "support/panel_fixture.h"
#include "support/panel_parts.h"
#include "support/settings_write_counter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr Qt::MouseButtons NONE = Qt::NoButton;

void send_mouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button,
                Qt::MouseButtons held)
{
    QMouseEvent event(type, target->mapFromGlobal(QPointF(global)), QPointF(global), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void press(SystemKorvel& panel, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    send_mouse(&panel, QEvent::MouseButtonPress, global, button, held);
}

void move(SystemKorvel& panel, QPoint global, Qt::MouseButtons held = Qt::LeftButton)
{
    send_mouse(&panel, QEvent::MouseMove, global, Qt::NoButton, held);
}

void release(SystemKorvel& panel, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    send_mouse(&panel, QEvent::MouseButtonRelease, global, button, held);
}

// A step small enough to stay on any screen, uneven so that a drag measured
// from the wrong place shows.
constexpr QPoint PROBE(7, 3);

// How far the panel goes when the pointer, last pressed or moved at `from`,
// moves on by PROBE with the left button held: PROBE while a drag is on and
// the panel free, nothing otherwise. A panel that went is brought back with
// the pointer, so that the case goes on as if the probe had not been made.
QPoint probe_drag(SystemKorvel& panel, QPoint from)
{
    const QPoint before = panel.pos();
    move(panel, from + PROBE);
    const QPoint went = panel.pos() - before;
    if (!went.isNull())
        move(panel, from);
    return went;
}

// The file as the store writes it: the defaults with the stored position.
QByteArray file_with_position(QPoint position)
{
    SettingValue map = DEFAULT_CONFIG();
    map["pos_x"] = position.x();
    map["pos_y"] = position.y();
    return QByteArray::fromStdString(ConfigManager::serialize(map));
}

} // namespace

class TestDragging : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quiet_offscreen_warnings(); }

    void drag_moves_with_the_pointer_and_stores_at_release()
    {
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        SettingsWriteCounter writes(fixture.settings_path());
        QVERIFY(writes.valid());
        const QPoint start = panel.pos();
        const QPoint grab = start + QPoint(30, 20);

        press(panel, grab, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(probe_drag(panel, grab), PROBE);
        move(panel, grab + QPoint(15, -4));
        QCOMPARE(panel.pos(), start + QPoint(15, -4));
        move(panel, grab + QPoint(-240, 35));
        QCOMPARE(panel.pos(), start + QPoint(-240, 35));
        QCOMPARE(probe_drag(panel, grab + QPoint(-240, 35)), PROBE);
        QCOMPARE(writes.take(), 0);
        QVERIFY(!fixture.settings_exist());

        release(panel, grab + QPoint(-240, 35), Qt::LeftButton, NONE);
        QCOMPARE(writes.take(), 2);
        QCOMPARE(fixture.settings_text(), file_with_position(start + QPoint(-240, 35)));

        // The release ended the drag.
        move(panel, grab + QPoint(100, 100));
        QCOMPARE(panel.pos(), start + QPoint(-240, 35));
    }

    void click_without_motion_stores_the_current_place()
    {
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        SettingsWriteCounter writes(fixture.settings_path());
        const QPoint start = panel.pos();
        press(panel, start + QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        release(panel, start + QPoint(5, 5), Qt::LeftButton, NONE);
        QCOMPARE(panel.pos(), start);
        QCOMPARE(writes.take(), 2);
        QCOMPARE(fixture.settings_text(), file_with_position(start));
    }

    void drop_at_minus_one_centres_at_the_next_start()
    {
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        const QPoint start = panel.pos();
        const QPoint grab = start + QPoint(10, 10);
        press(panel, grab, Qt::LeftButton, Qt::LeftButton);
        move(panel, grab + QPoint(-1 - start.x(), 60));
        release(panel, grab + QPoint(-1 - start.x(), 60), Qt::LeftButton, NONE);
        QCOMPARE(fixture.settings_text(), file_with_position(QPoint(-1, start.y() + 60)));

        PanelFixture restarted(fixture.settings_text());
        QCOMPARE(restarted.panel().pos(), start);
    }

    void press_at_the_global_origin_starts_a_drag()
    {
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        const QPoint start = panel.pos();
        press(panel, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton);
        move(panel, QPoint(10, 7));
        QCOMPARE(panel.pos(), start + QPoint(10, 7));
    }

    void drag_goes_from_the_rounded_press_position()
    {
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(300.6, 49.4),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
        QCOMPARE(probe_drag(panel, QPoint(301, 49)), PROBE);
    }

    void other_buttons_start_no_drag_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void other_buttons_start_no_drag()
    {
        QFETCH(Qt::MouseButton, button);
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        SettingsWriteCounter writes(fixture.settings_path());
        const QPoint start = panel.pos();
        press(panel, start + QPoint(5, 5), button, button);
        move(panel, start + QPoint(50, 50), button);
        QCOMPARE(panel.pos(), start);
        release(panel, start + QPoint(50, 50), button, NONE);
        QCOMPARE(writes.take(), 0);
    }

    // A right press during a left drag leaves the drag going from the last
    // move; the drag ends, and the position is stored, where the right
    // click's menu opens: at the release where the platform opens it there
    // (Windows), at the press where it opens there (X11), since the menu then
    // takes the release.
    void right_click_during_a_drag_ends_it_data()
    {
        QTest::addColumn<bool>("menu_at_press");
        QTest::newRow("menu at the release") << false;
        QTest::newRow("menu at the press") << true;
    }
    void right_click_during_a_drag_ends_it()
    {
        QFETCH(bool, menu_at_press);
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        SettingsWriteCounter writes(fixture.settings_path());
        const QPoint start = panel.pos();
        const QPoint grab = start + QPoint(10, 10);
        const QPoint right = grab + QPoint(27, 9);
        press(panel, grab, Qt::LeftButton, Qt::LeftButton);
        move(panel, grab + QPoint(20, 3));
        press(panel, right, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(probe_drag(panel, grab + QPoint(20, 3)), PROBE);
        QCOMPARE(writes.take(), 0);

        auto open_menu = [&] {
            auto closed = when_shown<QMenu>([](QMenu* menu) { menu->close(); }, true);
            QContextMenuEvent event(QContextMenuEvent::Mouse, panel.mapFromGlobal(right), right);
            QApplication::sendEvent(&panel, &event);
            QVERIFY(*closed);
        };
        if (menu_at_press) {
            open_menu(); // the menu takes the release
        } else {
            release(panel, right, Qt::RightButton, Qt::LeftButton);
            QCOMPARE(writes.take(), 2);
            open_menu();
        }
        QCOMPARE(writes.take(), menu_at_press ? 2 : 0);
        QCOMPARE(fixture.settings_text(), file_with_position(start + QPoint(20, 3)));

        // The drag is over: the left button's moves and release do nothing.
        move(panel, grab + QPoint(90, 40));
        release(panel, grab + QPoint(90, 40), Qt::LeftButton, NONE);
        QCOMPARE(panel.pos(), start + QPoint(20, 3));
        QCOMPARE(writes.take(), 0);
    }

    void locked_panel_neither_moves_nor_stores()
    {
        const QByteArray content = R"({"lock_position": true, "pos_x": 120, "pos_y": 30})";
        PanelFixture fixture(content);
        SystemKorvel& panel = fixture.panel();
        SettingsWriteCounter writes(fixture.settings_path());
        QCOMPARE(panel.pos(), QPoint(120, 30));
        press(panel, QPoint(130, 40), Qt::LeftButton, Qt::LeftButton);
        move(panel, QPoint(200, 90));
        QCOMPARE(panel.pos(), QPoint(120, 30));
        release(panel, QPoint(200, 90), Qt::LeftButton, NONE);
        QCOMPARE(writes.take(), 0);
        QCOMPARE(fixture.settings_text(), content);

        // The release ended the drag though the panel was locked: unlocked
        // now, a move without a press leaves it where it is.
        fixture.store().set(SettingKey::LOCK_POSITION, 0);
        QCOMPARE(probe_drag(panel, QPoint(200, 90)), QPoint());
    }

    void lock_is_read_at_every_move_and_release()
    {
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        SettingsWriteCounter writes(fixture.settings_path());
        const QPoint start = panel.pos();

        press(panel, start, Qt::LeftButton, Qt::LeftButton);
        move(panel, start + QPoint(10, 0));
        fixture.store().set(SettingKey::LOCK_POSITION, "yes");
        QCOMPARE(writes.take(), 1);
        move(panel, start + QPoint(80, 0));
        QCOMPARE(panel.pos(), start + QPoint(10, 0));
        release(panel, start + QPoint(80, 0), Qt::LeftButton, NONE);
        QCOMPARE(writes.take(), 0);

        // Unlocked while the button is held: the drag goes on from the press,
        // as the moves while locked did not count.
        press(panel, start, Qt::LeftButton, Qt::LeftButton);
        move(panel, start + QPoint(70, 60));
        QCOMPARE(panel.pos(), start + QPoint(10, 0));
        fixture.store().set(SettingKey::LOCK_POSITION, 0);
        move(panel, start + QPoint(5, 5));
        QCOMPARE(panel.pos(), start + QPoint(15, 5));
        QCOMPARE(writes.take(), 1);
        release(panel, start + QPoint(5, 5), Qt::LeftButton, NONE);
        QCOMPARE(writes.take(), 2);
        QCOMPARE(fixture.store().get(SettingKey::POS_X), SettingValue(start.x() + 15));
    }

    // Through the window, as the platform delivers it: the second press comes
    // again as a double click, which ends up in the press handler too.
    void double_click_stores_twice()
    {
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        SettingsWriteCounter writes(fixture.settings_path());
        QVERIFY(panel.windowHandle());
        QTest::mouseDClick(panel.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 30));
        QCOMPARE(writes.take(), 4);
        QCOMPARE(fixture.settings_text(), file_with_position(panel.pos()));
        QCOMPARE(probe_drag(panel, panel.mapToGlobal(QPoint(5, 30))), QPoint());
    }

    void settings_button_takes_its_own_left_press()
    {
        PanelFixture fixture;
        SystemKorvel& panel = fixture.panel();
        SettingsWriteCounter writes(fixture.settings_path());
        settings_button(panel)->show();
        QVERIFY(panel.isAncestorOf(settings_button(panel)));

        QTest::mousePress(settings_button(panel), Qt::LeftButton);
        QCOMPARE(probe_drag(panel, settings_button(panel)->mapToGlobal(QPoint(5, 5))), QPoint());
        // Let go off the button, so that it does not open the menu.
        send_mouse(settings_button(panel), QEvent::MouseButtonRelease,
                   settings_button(panel)->mapToGlobal(QPoint(-30, -30)), Qt::LeftButton, NONE);
        QCOMPARE(writes.take(), 0);

        // A label in the row passes its press on to the panel.
        QLabel* cpu_value = value_label(panel, "cpu");
        QTest::mousePress(cpu_value, Qt::LeftButton);
        QCOMPARE(probe_drag(panel, cpu_value->mapToGlobal(cpu_value->rect().center())), PROBE);
        QTest::mouseRelease(cpu_value, Qt::LeftButton);
        QCOMPARE(writes.take(), 2);
    }
};

QTEST_MAIN(TestDragging)
#include "test_dragging.moc"
