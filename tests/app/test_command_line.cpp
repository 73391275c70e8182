#include "app/command_line.h"

#include <QtTest>

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("display_given");
        QTest::addColumn<bool>("open_settings");

        const auto row = [](const char* name, QStringList args, Action action,
                            const QString& platform = {}, bool display = false,
                            bool settings = false) {
            QTest::newRow(name) << args << action << platform << display << settings;
        };
        row("nothing", {}, Action::Run);
        row("--help", {"--help"}, Action::Help);
        row("-h", {"-h"}, Action::Help);
        row("--version", {"--version"}, Action::Version);
        row("-v", {"-v"}, Action::Version);
        // Qt's own options are left to Qt, in either dash form.
        row("-platform", {"-platform", "offscreen"}, Action::Run, "offscreen");
        row("--platform", {"--platform", "offscreen"}, Action::Run, "offscreen");
        row("last -platform wins", {"-platform", "xcb", "-platform", "minimal"}, Action::Run,
            "minimal");
        row("-display", {"-display", ":3"}, Action::Run, {}, true);
        row("-style and flags", {"-style", "Fusion", "-reverse", "-nograb"}, Action::Run);
        row("-style=", {"-style=Fusion"}, Action::Run);
        row("-qwindowgeometry", {"-qwindowgeometry", "100x50+0+0"}, Action::Run);
        row("--settings", {"--settings"}, Action::Run, {}, false, true);
        row("-settings", {"-settings"}, Action::Run, {}, false, true);
        row("--settings among Qt options", {"-display", ":2", "--settings"}, Action::Run, {}, true,
            true);
        row("help after --settings", {"--settings", "--help"}, Action::Help, {}, false, true);
        row("--settings=1", {"--settings=1"}, Action::Error);
        row("help among Qt options", {"-platform", "offscreen", "--help"}, Action::Help,
            "offscreen");
        // Anything else is refused, also next to --help.
        row("--bogus", {"--bogus"}, Action::Error);
        row("-bogus", {"-bogus"}, Action::Error);
        row("letters of -hv", {"-hv"}, Action::Error);
        row("--help=1", {"--help=1"}, Action::Error);
        row("--help and --bogus", {"--help", "--bogus"}, Action::Error);
        row("-platform without its value", {"-platform"}, Action::Error);
        row("a stray argument", {"settings.json"}, Action::Error);
        row("after --", {"--", "-platform"}, Action::Error);
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, platform);
        QFETCH(bool, display_given);
        QFETCH(bool, open_settings);

        const CommandLine line = parse_command_line(QStringList{"korvel"} + arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.error.isEmpty(), action != Action::Error);
        if (action != Action::Error) {
            QCOMPARE(line.platform, platform);
            QCOMPARE(line.display_given, display_given);
            QCOMPARE(line.open_settings, open_settings);
        }
    }

    void refusal_names_the_argument()
    {
        QVERIFY(parse_command_line({"korvel", "--bogus"}).error.contains("bogus"));
        QVERIFY(parse_command_line({"korvel", "stray"}).error.contains("stray"));
    }

    void texts()
    {
        QVERIFY(version_text().startsWith("korvel "));
        QVERIFY(version_text().at(7).isDigit());
        QVERIFY(version_text().endsWith(u'\n'));
        QCOMPARE(usage_text().count(u'\n'), 1);
        const QString help = help_text();
        QVERIFY(help.startsWith(usage_text()));
        for (const char* needed :
             {"korvel_v12_config.json", "--version", "DISPLAY", "WAYLAND_DISPLAY",
              "QT_QPA_PLATFORM", "XDG_DATA_HOME", "--settings", "XDG_RUNTIME_DIR"})
            QVERIFY2(help.contains(needed), needed);
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
