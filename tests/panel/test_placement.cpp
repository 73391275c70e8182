// Where the panel stands after start-up: the stored place, or centred near
// the top of the primary screen.
#include "panel/window/placement.h"
#include "support/panel_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <cmath>

namespace {

QPoint centred_position(SystemKorvel& panel)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int x = static_cast<int>(std::floor((screen.width() - panel.width()) / 2.0));
    return QPoint(screen.x() + x, screen.y() + panel.scale(40));
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void first_start_centres_on_the_800_wide_screen()
    {
        // The offscreen platform's screen: 800 wide (and 800 high) at the origin.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(screen.topLeft(), QPoint(0, 0));
        QCOMPARE(screen.width(), 800);
        PanelFixture fixture;
        QCOMPARE(fixture.panel().size(), QSize(402, 60));
        QCOMPARE(fixture.panel().pos(), QPoint(199, 40));
        QVERIFY(!fixture.settings_exist());
    }

    void stored_position_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QPoint>("expected");
        // A few readings of the stored place (the settings' own table holds
        // the rest), then what placement makes of them.
        QTest::newRow("x -1 ignores y")
            << QByteArray(R"({"pos_x": -1, "pos_y": 300})") << true << QPoint();
        QTest::newRow("y -1 is a place")
            << QByteArray(R"({"pos_x": 100, "pos_y": -1})") << false << QPoint(100, -1);
        QTest::newRow("real truncated")
            << QByteArray(R"({"pos_x": 250.9, "pos_y": -30.7})") << false << QPoint(250, -30);
        QTest::newRow("x text") << QByteArray(R"({"pos_x": "abc", "pos_y": 20})") << true
                                << QPoint();
        QTest::newRow("y list") << QByteArray(R"({"pos_x": 100, "pos_y": [1]})") << true
                                << QPoint();
        // Shown inside the one 800 x 800 screen; the file keeps the place.
        QTest::newRow("off every screen")
            << QByteArray(R"({"pos_x": 5000, "pos_y": -3000})") << false << QPoint(398, 0);
        QTest::newRow("partly off stays")
            << QByteArray(R"({"pos_x": -300, "pos_y": 790})") << false << QPoint(-300, 790);
        // Far past any screen (x + width must still fit an int on the way).
        QTest::newRow("beyond int")
            << QByteArray(R"({"pos_x": 1e300, "pos_y": "-99999999999999999999"})") << false
            << QPoint(398, 0);
    }

    void stored_position()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, centred);
        QFETCH(QPoint, expected);
        PanelFixture fixture(content);
        SystemKorvel& panel = fixture.panel();
        QCOMPARE(panel.pos(), centred ? centred_position(panel) : expected);
        QCOMPARE(fixture.settings_text(), content);
    }

    void centring_floors_half_a_negative_difference_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected_x");
        QTest::newRow("odd, narrower") << 401 << 199;
        QTest::newRow("odd, wider") << 901 << -51;
        QTest::newRow("even, wider") << 900 << -50;
    }

    void centring_floors_half_a_negative_difference()
    {
        QFETCH(int, width);
        QFETCH(int, expected_x);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
        ConfigManager store(path.toStdString());
        QWidget window;
        Placement placement(window, store);
        window.resize(width, 60);
        QCOMPARE(window.width(), width);
        placement.center_top();
        QCOMPARE(window.pos(), QPoint(expected_x, 40));
        QVERIFY(!QFile::exists(path));
    }

    void centring_uses_the_scaled_width_and_top_gap_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QPoint>("expected");
        // 1080 wide at 160 % with all five modules: (800 - 1080) / 2.
        QTest::newRow("160 %, all modules")
            << QByteArray(R"({"ui_scale": 160, "show_disk": true, "show_net": true})")
            << QPoint(-140, 64);
        // 282 wide at 70 % with the default three modules.
        QTest::newRow("70 %") << QByteArray(R"({"ui_scale": 70})") << QPoint(259, 28);
    }

    void centring_uses_the_scaled_width_and_top_gap()
    {
        QFETCH(QByteArray, content);
        QFETCH(QPoint, expected);
        PanelFixture fixture(content);
        QCOMPARE(fixture.panel().pos(), expected);
        QCOMPARE(fixture.panel().pos(), centred_position(fixture.panel()));
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
