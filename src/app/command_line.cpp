#include "app/command_line.h"

#include "settings/config_manager.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

struct QtOption {
    const char* name;
    bool takes_value;
};

// The options that QGuiApplication, QApplication and the xcb platform
// plugin take out of the arguments themselves.
constexpr QtOption QT_OPTIONS[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qmljsdebugger", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

const QCommandLineOption HELP({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Show this help and exit."));
const QCommandLineOption VERSION({QStringLiteral("v"), QStringLiteral("version")},
                                 QStringLiteral("Show the version and exit."));
const QCommandLineOption SETTINGS(QStringLiteral("settings"),
                                  QStringLiteral("Open the settings dialog."));

void add_qt_options(QCommandLineParser& parser)
{
    for (const QtOption& qt : QT_OPTIONS) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takes_value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLine refused(const QString& why)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = why;
    return line;
}

} // namespace

CommandLine parse_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words: "-platform" is one option,
    // not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(HELP);
    parser.addOption(VERSION);
    parser.addOption(SETTINGS);
    add_qt_options(parser);
    if (!parser.parse(arguments))
        return refused(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refused(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));

    CommandLine line;
    if (parser.isSet(HELP))
        line.action = CommandLine::Action::Help;
    else if (parser.isSet(VERSION))
        line.action = CommandLine::Action::Version;
    line.open_settings = parser.isSet(SETTINGS);
    line.platform = parser.value(QStringLiteral("platform"));
    line.display_given = parser.isSet(QStringLiteral("display"));
    return line;
}

QString usage_text()
{
    return QStringLiteral(
        "Usage: korvel [--settings | --help | --version] [Qt options such as -platform NAME]\n");
}

QString version_text()
{
    return QStringLiteral("korvel " KORVEL_VERSION "\n");
}

QString help_text()
{
    return usage_text() +
        QStringLiteral(R"(
Korvel is a small desktop system monitor: a frameless, translucent panel
near the top of the screen with CPU load, memory use, disk use, network
throughput and battery charge, refreshed once a second. Right click it or
use its gear button for the settings.

Its settings file is %1 in the directory korvel is
started from; the desktop menu entry starts it in
${XDG_DATA_HOME:-~/.local/share}/korvel, and the entry's Settings action
starts korvel --settings there. One panel runs per settings file:
a second start in the same directory opens the running panel's settings
dialog and exits, so the panel can always be reached, even when it cannot
be clicked. Where that panel does not answer within 2 seconds (a hung or
an older one), the second start says so and exits, leaving it alone.
The panel takes the request on a local socket named after its settings
file, that only this user can reach: in $XDG_RUNTIME_DIR on Linux (no
runtime directory, no socket), a named pipe on Windows.

Options:
  --settings     open the settings dialog: the running panel's, or a new
                 panel's when none runs for this directory
  -h, --help     show this help and exit
  -v, --version  show the version and exit
Qt's standard options (-platform, -display, -style, -reverse, ...) are
handed to Qt.

Environment:
  DISPLAY          the X display to show the panel on
  WAYLAND_DISPLAY  the Wayland socket, in XDG_RUNTIME_DIR; in a Wayland
                   session (this or XDG_SESSION_TYPE=wayland) the panel
                   goes through XWayland when DISPLAY is set, and runs
                   natively, placed by the compositor, when not
  QT_QPA_PLATFORM  Qt's platform plugin: xcb, wayland, offscreen, ...;
                   when set, used as it is
  XDG_DATA_HOME    where the menu entry keeps the settings file
  XDG_RUNTIME_DIR  where the running panel's socket is
and the other variables Qt reads (QT_SCALE_FACTOR, QT_STYLE_OVERRIDE, ...).
)")
            .arg(QLatin1String(ConfigManager::DEFAULT_FILENAME));
}
