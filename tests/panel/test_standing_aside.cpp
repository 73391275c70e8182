#include "platform/fullscreen_watch.h"
#include "support/modal_helpers.h"
#include "support/panel_fixture.h"
#include "support/panel_parts.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// What the scripted watch answers, held by the test.
struct ScriptedScreen {
    bool fullscreen = false;
};

class ScriptedWatch final : public FullscreenWatch {
public:
    explicit ScriptedWatch(const ScriptedScreen& screen)
        : screen(screen)
    {
    }
    void watch(const NativeWindow&) override { }
    bool take_event(const void*) override { return true; }
    bool fullscreen_on_pill_screen() override { return screen.fullscreen; }

private:
    const ScriptedScreen& screen;
};

// A native event, as the windowing system would deliver one when the
// active window or its state changes.
void deliver_notice()
{
    int event = 0;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

const QByteArray PLACED = R"({"pos_x": 40, "pos_y": 30})";

} // namespace

class TestStandingAside : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quiet_offscreen_warnings(); }

    // Nothing but the full-screen window's going shows the pill again: not
    // the flags and level applied afresh, not a rebuilt row, not a restyle.
    // The figures go on being read meanwhile.
    void hidden_until_the_full_screen_window_goes()
    {
        ScriptedScreen screen;
        PanelFixture fixture(PLACED, std::make_unique<ScriptedWatch>(screen));
        fixture.hold_ticks();
        SystemKorvel& panel = fixture.panel();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QRect place = panel.geometry();

        screen.fullscreen = true;
        deliver_notice();
        QVERIFY(!panel.isVisible());
        panel.apply_window_flags();
        panel.on_layout_changed();
        panel.apply_styles();
        fixture.stats().cpu = 42.0;
        fixture.tick();
        QVERIFY(!panel.isVisible());
        QCOMPARE(value_label(panel, "cpu")->text(), QStringLiteral("42%"));

        screen.fullscreen = false;
        deliver_notice();
        QVERIFY(panel.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.geometry(), place);
    }

    // Switched off, the pill stays; switched on while a full-screen window
    // is active, it steps aside at once, and back when switched off again.
    void the_switch_decides()
    {
        ScriptedScreen screen{true};
        PanelFixture fixture(R"({"hide_fullscreen": false})",
                             std::make_unique<ScriptedWatch>(screen));
        SystemKorvel& panel = fixture.panel();
        deliver_notice();
        QVERIFY(panel.isVisible());
        fixture.store().set(SettingKey::HIDE_FULLSCREEN, true);
        panel.apply_window_flags();
        QVERIFY(!panel.isVisible());
        fixture.store().set(SettingKey::HIDE_FULLSCREEN, false);
        panel.apply_window_flags();
        QVERIFY(panel.isVisible());
    }

    // Clicks pass through only while a second start would reach the panel.
    void clicks_pass_through_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("heard");
        QTest::addColumn<bool>("through");
        QTest::newRow("on, heard") << QByteArray(R"({"click_through": true})") << true << true;
        QTest::newRow("on, no way back")
            << QByteArray(R"({"click_through": true})") << false << false;
        QTest::newRow("off, heard") << QByteArray(R"({"click_through": false})") << true << false;
        QTest::newRow("absent, heard") << QByteArray("{}") << true << false;
    }
    void clicks_pass_through()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, heard);
        QFETCH(bool, through);
        PanelFixture fixture(settings);
        SystemKorvel& panel = fixture.panel();
        panel.set_second_start_heard(heard);
        QCOMPARE(panel.windowFlags().testFlag(Qt::WindowTransparentForInput), through);
        QVERIFY(panel.isVisible());
        // Heard no more: the pill takes the pointer again.
        panel.set_second_start_heard(false);
        QVERIFY(!panel.windowFlags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(panel.isVisible());
    }
};

QTEST_MAIN(TestStandingAside)
#include "test_standing_aside.moc"
