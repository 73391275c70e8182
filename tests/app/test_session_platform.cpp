#include "app/session_platform.h"

#include <QtTest>

class TestSessionPlatform : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland_display");
        QTest::addColumn<QString>("session_type");
        QTest::addColumn<QString>("qpa_platform");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // what QT_QPA_PLATFORM becomes; empty: untouched
        QTest::addColumn<bool>("notice");

        const QStringList none;
        QTest::newRow("X11 session") << ":0"
                                     << ""
                                     << "x11"
                                     << "" << none << "" << false;
        QTest::newRow("no session variables") << ":0"
                                              << ""
                                              << ""
                                              << "" << none << "" << false;
        QTest::newRow("Wayland with XWayland") << ":1"
                                               << "wayland-1"
                                               << "wayland"
                                               << "" << none << "xcb" << false;
        QTest::newRow("WAYLAND_DISPLAY alone marks the session") << ":1"
                                                                 << "wayland-1"
                                                                 << ""
                                                                 << "" << none << "xcb" << false;
        QTest::newRow("XDG_SESSION_TYPE alone marks the session") << ":1"
                                                                  << ""
                                                                  << "Wayland"
                                                                  << "" << none << "xcb" << false;
        QTest::newRow("-display counts as an X display")
            << ""
            << "wayland-0"
            << "wayland"
            << "" << QStringList{"-display", ":1"} << "xcb" << false;
        QTest::newRow("Wayland without X: native") << ""
                                                   << "wayland-0"
                                                   << "wayland"
                                                   << "" << none << "wayland" << true;
        // The user's choice stands, with the notice when it is Wayland.
        QTest::newRow("QT_QPA_PLATFORM wayland") << ":1"
                                                 << "wayland-0"
                                                 << "wayland"
                                                 << "wayland" << none << "" << true;
        QTest::newRow("QT_QPA_PLATFORM list, Wayland first")
            << ""
            << "wayland-0"
            << "wayland"
            << "wayland-egl;xcb" << none << "" << true;
        QTest::newRow("QT_QPA_PLATFORM xcb") << ":1"
                                             << "wayland-0"
                                             << "wayland"
                                             << "xcb" << none << "" << false;
        QTest::newRow("-platform offscreen")
            << ""
            << "wayland-0"
            << "wayland"
            << "" << QStringList{"-platform", "offscreen"} << "" << false;
        QTest::newRow("-platform wayland over QT_QPA_PLATFORM xcb")
            << ":1"
            << "wayland-0"
            << "wayland"
            << "xcb" << QStringList{"-platform", "wayland"} << "" << true;
    }

    void choice()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland_display);
        QFETCH(QString, session_type);
        QFETCH(QString, qpa_platform);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(bool, notice);

        DisplayEnvironment env;
        env.display = display;
        env.wayland_display = wayland_display;
        env.session_type = session_type;
        env.qpa_platform = qpa_platform;
        const CommandLine line = parse_command_line(QStringList{"korvel"} + arguments);

        const SessionPlatform choice = choose_session_platform(line, env);
        QCOMPARE(choice.platform, platform);
        QCOMPARE(!choice.notice.isEmpty(), notice);
        if (notice)
            QVERIFY(choice.notice.contains(QLatin1String("up to the compositor")));
    }
};

QTEST_GUILESS_MAIN(TestSessionPlatform)
#include "test_session_platform.moc"
