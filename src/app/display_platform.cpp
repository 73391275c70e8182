#include "app/display_platform.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
constexpr bool DISPLAY_SERVER = true;
#else
constexpr bool DISPLAY_SERVER = false;
#endif

const QString NATIVE_NOTICE =
    QStringLiteral("korvel: running as a native Wayland window; its position and window level "
                   "are up to the compositor");
const QString NO_X_DISPLAY = QStringLiteral("no X display (DISPLAY is not set)");
const QString NO_WAYLAND_SOCKET = QStringLiteral("no Wayland socket");

bool has_x_display(const CommandLine& line, const DisplayEnvironment& env)
{
    return line.display_given || !env.display.isEmpty();
}

// libwayland connects to WAYLAND_DISPLAY, "wayland-0" when unset, relative
// to XDG_RUNTIME_DIR unless the name is a path.
bool has_wayland_socket(const DisplayEnvironment& env)
{
    if (!env.wayland_socket.isEmpty())
        return true;
    const QString name =
        env.wayland_display.isEmpty() ? QStringLiteral("wayland-0") : env.wayland_display;
    if (name.startsWith(u'/'))
        return env.path_exists(name);
    return !env.runtime_dir.isEmpty() && env.path_exists(env.runtime_dir + u'/' + name);
}

bool wayland_session(const DisplayEnvironment& env)
{
    return !env.wayland_display.isEmpty() || !env.wayland_socket.isEmpty() ||
        env.session_type.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

// A platform list ("xcb", "wayland-egl;xcb", "offscreen:fontengine=freetype",
// ...) is tried in turn; its entries name the plugin before any ':'.
QString plugin_of(const QString& entry)
{
    return entry.section(u':', 0, 0).trimmed();
}

// What one entry of a platform list lacks here; empty when it can start.
QString platform_lacks(const QString& entry, const CommandLine& line, const DisplayEnvironment& env)
{
    const QString plugin = plugin_of(entry);
    if (plugin == QLatin1String("xcb"))
        return has_x_display(line, env) ? QString() : NO_X_DISPLAY;
    if (plugin.startsWith(QLatin1String("wayland")))
        return has_wayland_socket(env) ? QString() : NO_WAYLAND_SOCKET;
    return {}; // offscreen, vnc, eglfs, ...: no display server needed
}

// Empty when a platform of the list can start; else what each one lacks.
// Without a list Qt tries Wayland and X11.
QString lacking_display(const QString& platforms, const CommandLine& line,
                        const DisplayEnvironment& env)
{
    QStringList entries = platforms.split(u';', Qt::SkipEmptyParts);
    if (entries.isEmpty())
        entries = QStringList{QStringLiteral("xcb"), QStringLiteral("wayland")};
    QStringList lacking;
    for (const QString& entry : entries) {
        const QString lacks = platform_lacks(entry, line, env);
        if (lacks.isEmpty())
            return {};
        if (!lacking.contains(lacks))
            lacking.append(lacks);
    }
    return lacking.join(QStringLiteral(" and "));
}

// The platform and notice for a session, `chosen` being the user's list.
DisplayPlan session_platform(const QString& chosen, const CommandLine& line,
                             const DisplayEnvironment& env)
{
    DisplayPlan plan;
    if (!chosen.isEmpty()) {
        // The first entry of a list is the one the user means.
        if (plugin_of(chosen.section(u';', 0, 0)).startsWith(QLatin1String("wayland")))
            plan.notice = NATIVE_NOTICE;
    } else if (wayland_session(env)) {
        const bool xwayland = has_x_display(line, env);
        plan.platform = xwayland ? QStringLiteral("xcb") : QStringLiteral("wayland");
        plan.notice = xwayland ? QString() : NATIVE_NOTICE;
    }
    return plan;
}

} // namespace

DisplayEnvironment DisplayEnvironment::read(const std::function<QString(const char*)>& variable)
{
    DisplayEnvironment env;
    env.display = variable("DISPLAY");
    env.wayland_display = variable("WAYLAND_DISPLAY");
    env.wayland_socket = variable("WAYLAND_SOCKET");
    env.runtime_dir = variable("XDG_RUNTIME_DIR");
    env.qpa_platform = variable("QT_QPA_PLATFORM");
    env.session_type = variable("XDG_SESSION_TYPE");
    return env;
}

DisplayEnvironment DisplayEnvironment::from_process()
{
    DisplayEnvironment env = read([](const char* name) { return qEnvironmentVariable(name); });
    env.needs_display_server = DISPLAY_SERVER;
    env.path_exists = [](const QString& path) { return QFileInfo::exists(path); };
    return env;
}

DisplayPlan plan_display(const CommandLine& line, const DisplayEnvironment& env)
{
    if (!env.needs_display_server)
        return {};
    // Qt takes -platform over QT_QPA_PLATFORM.
    const QString chosen = line.platform.isEmpty() ? env.qpa_platform : line.platform;
    DisplayPlan plan = session_platform(chosen, line, env);
    // Checked against what Qt will try: the user's list, else the session's.
    const QString lacking = lacking_display(chosen.isEmpty() ? plan.platform : chosen, line, env);
    if (!lacking.isEmpty()) {
        plan.error = QStringLiteral("korvel: no display to show the panel on: ") + lacking;
        plan.exit_code = 1;
    }
    return plan;
}

DisplayPlan prepare_display(const CommandLine& line)
{
    const DisplayPlan plan = plan_display(line, DisplayEnvironment::from_process());
    if (!plan.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", plan.platform.toLatin1());
    return plan;
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler previous_handler = nullptr;
std::function<void()> failure_handler;
std::vector<HeldMessage> held_messages;

// What the platform plugin said went wrong, e.g. "could not connect to
// display :3"; Qt's closing verdict only repeats it with the wrong advice.
// A plugin that was found but could not start may have said why outside
// Qt's platform categories just before the loader's line ("Failed to create
// wl_display (Connection refused)" from the Wayland plugin).
QString first_platform_complaint()
{
    const HeldMessage* plugin_said = nullptr;
    for (const HeldMessage& message : held_messages) {
        if (message.type == QtDebugMsg)
            continue;
        if (!message.category.startsWith("qt.qpa")) {
            plugin_said = &message;
            continue;
        }
        const bool found_but_failed =
            message.text.contains(QLatin1String("even though it was found"));
        const HeldMessage& cause = found_but_failed && plugin_said ? *plugin_said : message;
        return cause.text.section(u'\n', 0, 0);
    }
    return QStringLiteral("no Qt platform plugin could start");
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString line =
            QStringLiteral("korvel: cannot open a display: %1\n").arg(first_platform_complaint());
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        if (failure_handler)
            failure_handler();
        std::_Exit(1);
    }
    held_messages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

PlatformStartGuard::PlatformStartGuard(std::function<void()> on_failure)
{
    failure_handler = std::move(on_failure);
    previous_handler = qInstallMessageHandler(hold_message);
}

void PlatformStartGuard::finish()
{
    if (!active)
        return;
    active = false;
    qInstallMessageHandler(previous_handler);
    failure_handler = nullptr;
    for (const HeldMessage& message : held_messages) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        previous_handler(message.type, context, message.text);
    }
    held_messages.clear();
}

std::unique_ptr<QApplication> open_display(int& argc, char** argv,
                                           std::function<void()> before_failing)
{
    const PlatformStartGuard guard(std::move(before_failing));
    return std::make_unique<QApplication>(argc, argv);
}
