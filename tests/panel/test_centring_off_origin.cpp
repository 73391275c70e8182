// Centring on a primary screen that does not sit at the global origin, as
// with a second monitor to its left or above it.
#include "support/panel_fixture.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class TestCentringOffOrigin : public QObject {
    Q_OBJECT

private slots:
    void centres_on_the_primary_screen()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(1000, 200, 800, 600));
        PanelFixture fixture;
        QCOMPARE(fixture.panel().pos(), QPoint(1000 + 199, 200 + 40));
        QVERIFY(!fixture.settings_exist());
    }
};

// The offscreen platform reads its screens from a file: here one screen,
// away from the origin.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    const QString layout_path = dir.filePath(QStringLiteral("screens.json"));
    QFile layout(layout_path);
    if (!dir.isValid() || !layout.open(QIODevice::WriteOnly))
        return 1;
    layout.write(R"({"screens": [
        {"name": "primary", "x": 1000, "y": 200, "width": 800, "height": 600}]})");
    layout.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + layout_path).toLocal8Bit());
    QApplication app(argc, argv);
    TestCentringOffOrigin test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_centring_off_origin.moc"
