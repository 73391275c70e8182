#include "app/display_platform.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QtTest>

namespace {

const QString NO_X = QStringLiteral("no X display (DISPLAY is not set)");
const QString NO_WAYLAND = QStringLiteral("no Wayland socket");
const QString NATIVE_NOTICE =
    QStringLiteral("korvel: running as a native Wayland window; its position and window level "
                   "are up to the compositor");
const QString RUN = QStringLiteral("/run/user/1000");

// An environment of "NAME=value" variables, read as the process's would be,
// with the given paths existing.
DisplayEnvironment environment(const QStringList& variables, const QStringList& existing = {})
{
    QHash<QString, QString> values;
    for (const QString& variable : variables)
        values.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    DisplayEnvironment env =
        DisplayEnvironment::read([&values](const char* name) { return values.value(name); });
    const QSet<QString> paths(existing.begin(), existing.end());
    env.path_exists = [paths](const QString& path) { return paths.contains(path); };
    return env;
}

DisplayPlan plan_for(const QStringList& variables, const QStringList& arguments,
                     const QStringList& existing = {})
{
    return plan_display(parse_command_line(QStringList{"korvel"} + arguments),
                        environment(variables, existing));
}

Q_LOGGING_CATEGORY(qpa_test, "qt.qpa.test")

QStringList seen;

void record(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    seen.append(QString::fromLatin1(context.category) + u':' + text);
}

} // namespace

class TestDisplayPlatform : public QObject {
    Q_OBJECT

private slots:
    // Whether a start is refused, and what the line names.
    void refusal_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("missing"); // what the line names; empty: it starts

        const QStringList none;
        const QString runtime = "XDG_RUNTIME_DIR=" + RUN;
        const QStringList wayland0{RUN + "/wayland-0"};
        const QString both = NO_X + " and " + NO_WAYLAND;
        QTest::newRow("nothing at all") << none << none << none << both;
        QTest::newRow("runtime dir without a socket")
            << QStringList{runtime} << none << none << both;
        QTest::newRow("DISPLAY") << QStringList{"DISPLAY=:0"} << none << none << "";
        QTest::newRow("-display") << none << QStringList{"-display", ":1"} << none << "";
        QTest::newRow("default Wayland socket") << QStringList{runtime} << none << wayland0 << "";
        QTest::newRow("named Wayland socket") << QStringList{runtime, "WAYLAND_DISPLAY=wayland-1"}
                                              << none << QStringList{RUN + "/wayland-1"} << "";
        // WAYLAND_DISPLAY marks a Wayland session, so only Wayland is tried.
        QTest::newRow("named socket missing")
            << QStringList{runtime, "WAYLAND_DISPLAY=wayland-1"} << none << wayland0 << NO_WAYLAND;
        QTest::newRow("socket as a path")
            << QStringList{"WAYLAND_DISPLAY=/tmp/w"} << none << QStringList{"/tmp/w"} << "";
        QTest::newRow("handed-over socket")
            << QStringList{"WAYLAND_SOCKET=5"} << none << none << "";
        QTest::newRow("Wayland session without X or socket")
            << QStringList{runtime, "XDG_SESSION_TYPE=wayland"} << none << none << NO_WAYLAND;
        // A chosen platform decides alone; offscreen and the like need nothing.
        QTest::newRow("QT_QPA_PLATFORM offscreen")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << none << none << "";
        QTest::newRow("-platform offscreen") << QStringList{"QT_QPA_PLATFORM=xcb"}
                                             << QStringList{"-platform", "offscreen"} << none << "";
        QTest::newRow("-platform over QT_QPA_PLATFORM")
            << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"}
            << QStringList{"-platform", "wayland"} << none << NO_WAYLAND;
        QTest::newRow("xcb chosen, Wayland there")
            << QStringList{runtime, "QT_QPA_PLATFORM=xcb"} << none << wayland0 << NO_X;
        QTest::newRow("wayland-egl chosen, DISPLAY there")
            << QStringList{"DISPLAY=:0", runtime, "QT_QPA_PLATFORM=wayland-egl"} << none << none
            << NO_WAYLAND;
        QTest::newRow("list, second starts")
            << QStringList{"QT_QPA_PLATFORM=wayland;minimal"} << none << none << "";
        QTest::newRow("list, none starts")
            << QStringList{"QT_QPA_PLATFORM=xcb:nograb;wayland"} << none << none << both;
        QTest::newRow("empty list entries")
            << QStringList{"QT_QPA_PLATFORM=;"} << none << none << both;
    }

    void refusal()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, existing);
        QFETCH(QString, missing);

        const DisplayPlan plan = plan_for(variables, arguments, existing);
        if (missing.isEmpty()) {
            QCOMPARE(plan.error, QString());
            QCOMPARE(plan.exit_code, 0);
        } else {
            QCOMPARE(plan.error, "korvel: no display to show the panel on: " + missing);
            QCOMPARE(plan.exit_code, 1);
        }
    }

    // How the panel meets a Wayland session.
    void session_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // what QT_QPA_PLATFORM becomes; empty: untouched
        QTest::addColumn<bool>("notice");

        const QStringList none;
        const QString wayland_type = QStringLiteral("XDG_SESSION_TYPE=wayland");
        QTest::newRow("X11 session")
            << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << none << "" << false;
        QTest::newRow("no session variables") << QStringList{"DISPLAY=:0"} << none << "" << false;
        QTest::newRow("Wayland with XWayland")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-1", wayland_type} << none << "xcb"
            << false;
        QTest::newRow("WAYLAND_DISPLAY alone marks the session")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-1"} << none << "xcb" << false;
        QTest::newRow("WAYLAND_SOCKET alone marks the session")
            << QStringList{"DISPLAY=:1", "WAYLAND_SOCKET=5"} << none << "xcb" << false;
        QTest::newRow("XDG_SESSION_TYPE alone marks the session")
            << QStringList{"DISPLAY=:1", "XDG_SESSION_TYPE=Wayland"} << none << "xcb" << false;
        QTest::newRow("-display counts as an X display")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", wayland_type}
            << QStringList{"-display", ":1"} << "xcb" << false;
        QTest::newRow("Wayland without X: native")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", wayland_type} << none << "wayland" << true;
        // The user's choice stands, with the notice when it is Wayland.
        QTest::newRow("QT_QPA_PLATFORM wayland")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", wayland_type,
                           "QT_QPA_PLATFORM=wayland"}
            << none << "" << true;
        QTest::newRow("QT_QPA_PLATFORM list, Wayland first")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", wayland_type,
                           "QT_QPA_PLATFORM=wayland-egl;xcb"}
            << none << "" << true;
        QTest::newRow("QT_QPA_PLATFORM xcb")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", wayland_type,
                           "QT_QPA_PLATFORM=xcb"}
            << none << "" << false;
        QTest::newRow("-platform offscreen")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", wayland_type}
            << QStringList{"-platform", "offscreen"} << "" << false;
        QTest::newRow("-platform wayland over QT_QPA_PLATFORM xcb")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", wayland_type,
                           "QT_QPA_PLATFORM=xcb"}
            << QStringList{"-platform", "wayland"} << "" << true;
    }

    void session()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(bool, notice);

        const DisplayPlan plan = plan_for(variables, arguments);
        QCOMPARE(plan.platform, platform);
        QCOMPARE(plan.notice, notice ? NATIVE_NOTICE : QString());
    }

    // Where windows need no display server, nothing is chosen or refused.
    void no_display_server()
    {
        DisplayEnvironment env = environment({"XDG_SESSION_TYPE=wayland"});
        env.needs_display_server = false;
        const DisplayPlan plan = plan_display(parse_command_line({"korvel"}), env);
        QCOMPARE(plan.platform, QString());
        QCOMPARE(plan.notice, QString());
        QCOMPARE(plan.error, QString());
    }

    // The way out when the display cannot be opened is proved on the binary
    // (tests/e2e/test_instance.sh); here, what a start that succeeds logs.
    void start_guard_holds_messages_and_passes_them_on_in_order()
    {
        seen.clear();
        const QtMessageHandler before = qInstallMessageHandler(record);
        bool failed = false;
        {
            PlatformStartGuard guard([&failed] { failed = true; });
            qWarning("first");
            qCWarning(qpa_test, "second");
            QCOMPARE(seen, QStringList());
            guard.finish();
            QCOMPARE(seen, (QStringList{"default:first", "qt.qpa.test:second"}));
            qWarning("after");
        }
        qInstallMessageHandler(before);
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.last(), QStringLiteral("default:after"));
        QVERIFY(!failed);
    }
};

QTEST_APPLESS_MAIN(TestDisplayPlatform)
#include "test_display_platform.moc"
