#include "app/display_check.h"

#include <QSet>
#include <QtTest>

namespace {

const QString NO_X = QStringLiteral("no X display (DISPLAY is not set)");
const QString NO_WAYLAND = QStringLiteral("no Wayland socket");

// An environment with nothing set and the given paths existing.
DisplayEnvironment environment(const QStringList& existing = {})
{
    DisplayEnvironment env;
    const QSet<QString> paths(existing.begin(), existing.end());
    env.path_exists = [paths](const QString& path) { return paths.contains(path); };
    return env;
}

} // namespace

class TestDisplayCheck : public QObject {
    Q_OBJECT

private slots:
    void checks_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland_display");
        QTest::addColumn<QString>("runtime_dir");
        QTest::addColumn<QString>("qpa_platform");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("missing"); // what the message names; empty: it starts

        const QString run = QStringLiteral("/run/user/1000");
        const QStringList none;
        const QStringList wayland0{run + "/wayland-0"};
        QTest::newRow("nothing at all") << ""
                                        << ""
                                        << ""
                                        << "" << none << none << NO_X + " and " + NO_WAYLAND;
        QTest::newRow("runtime dir without a socket")
            << ""
            << "" << run << "" << none << none << NO_X + " and " + NO_WAYLAND;
        QTest::newRow("DISPLAY") << ":0"
                                 << ""
                                 << ""
                                 << "" << none << none << "";
        QTest::newRow("-display") << ""
                                  << ""
                                  << ""
                                  << "" << QStringList{"-display", ":1"} << none << "";
        QTest::newRow("default Wayland socket") << ""
                                                << "" << run << "" << none << wayland0 << "";
        QTest::newRow("named Wayland socket")
            << ""
            << "wayland-1" << run << "" << none << QStringList{run + "/wayland-1"} << "";
        QTest::newRow("named socket missing")
            << ""
            << "wayland-1" << run << "" << none << wayland0 << NO_X + " and " + NO_WAYLAND;
        QTest::newRow("socket as a path") << ""
                                          << "/tmp/w"
                                          << ""
                                          << "" << none << QStringList{"/tmp/w"} << "";
        // A chosen platform decides alone; offscreen and the like need nothing.
        QTest::newRow("QT_QPA_PLATFORM offscreen") << ""
                                                   << ""
                                                   << ""
                                                   << "offscreen" << none << none << "";
        QTest::newRow("-platform offscreen")
            << ""
            << ""
            << ""
            << "xcb" << QStringList{"-platform", "offscreen"} << none << "";
        QTest::newRow("-platform over QT_QPA_PLATFORM")
            << ":0"
            << ""
            << ""
            << "offscreen" << QStringList{"-platform", "wayland"} << none << NO_WAYLAND;
        QTest::newRow("xcb chosen, Wayland there")
            << ""
            << "" << run << "xcb" << none << wayland0 << NO_X;
        QTest::newRow("wayland-egl chosen, DISPLAY there")
            << ":0"
            << "" << run << "wayland-egl" << none << none << NO_WAYLAND;
        QTest::newRow("list, second starts") << ""
                                             << ""
                                             << ""
                                             << "wayland;minimal" << none << none << "";
        QTest::newRow("list, none starts")
            << ""
            << ""
            << ""
            << "xcb:nograb;wayland" << none << none << NO_X + " and " + NO_WAYLAND;
        QTest::newRow("empty list entries") << ""
                                            << ""
                                            << ""
                                            << ";" << none << none << NO_X + " and " + NO_WAYLAND;
    }

    void checks()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland_display);
        QFETCH(QString, runtime_dir);
        QFETCH(QString, qpa_platform);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, existing);
        QFETCH(QString, missing);

        DisplayEnvironment env = environment(existing);
        env.display = display;
        env.wayland_display = wayland_display;
        env.runtime_dir = runtime_dir;
        env.qpa_platform = qpa_platform;
        const QString message =
            missing_display(parse_command_line(QStringList{"korvel"} + arguments), env);
        if (missing.isEmpty()) {
            QCOMPARE(message, QString());
        } else {
            QCOMPARE(message, "korvel: no display to show the panel on: " + missing);
            QVERIFY(!message.contains(u'\n'));
        }
    }

    void handed_over_socket()
    {
        DisplayEnvironment env = environment();
        env.wayland_socket = QStringLiteral("5");
        QCOMPARE(missing_display(parse_command_line({"korvel"}), env), QString());
    }
};

QTEST_APPLESS_MAIN(TestDisplayCheck)
#include "test_display_check.moc"
