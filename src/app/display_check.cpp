#include "app/display_check.h"

#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
constexpr bool DISPLAY_SERVER = true;
#else
constexpr bool DISPLAY_SERVER = false;
#endif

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

const QString NO_X_DISPLAY = QStringLiteral("no X display (DISPLAY is not set)");
const QString NO_WAYLAND_SOCKET = QStringLiteral("no Wayland socket");

// What one entry of a platform list ("xcb", "wayland-egl",
// "offscreen:fontengine=freetype", ...) lacks here; empty when it can start.
QString platform_lacks(const QString& entry, const CommandLine& line, const DisplayEnvironment& env)
{
    const QString plugin = entry.section(u':', 0, 0).trimmed();
    if (plugin == QLatin1String("xcb"))
        return has_x_display(line, env) ? QString() : NO_X_DISPLAY;
    if (plugin.startsWith(QLatin1String("wayland")))
        return has_wayland_socket(env) ? QString() : NO_WAYLAND_SOCKET;
    return {}; // offscreen, vnc, eglfs, ...: no display server needed
}

} // namespace

DisplayEnvironment DisplayEnvironment::from_process()
{
    DisplayEnvironment env;
    env.display = qEnvironmentVariable("DISPLAY");
    env.wayland_display = qEnvironmentVariable("WAYLAND_DISPLAY");
    env.wayland_socket = qEnvironmentVariable("WAYLAND_SOCKET");
    env.runtime_dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    env.qpa_platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    env.session_type = qEnvironmentVariable("XDG_SESSION_TYPE");
    env.path_exists = [](const QString& path) { return QFileInfo::exists(path); };
    return env;
}

bool needs_display_server()
{
    return DISPLAY_SERVER;
}

QString missing_display(const CommandLine& line, const DisplayEnvironment& env)
{
    // Qt takes -platform over QT_QPA_PLATFORM; either may list several
    // plugins to try in turn. Without either it tries Wayland and X11.
    const QString chosen = line.platform.isEmpty() ? env.qpa_platform : line.platform;
    QStringList platforms = chosen.split(u';', Qt::SkipEmptyParts);
    if (platforms.isEmpty())
        platforms = QStringList{QStringLiteral("xcb"), QStringLiteral("wayland")};
    QStringList lacking;
    for (const QString& entry : platforms) {
        const QString lacks = platform_lacks(entry, line, env);
        if (lacks.isEmpty())
            return {};
        if (!lacking.contains(lacks))
            lacking.append(lacks);
    }
    return QStringLiteral("korvel: no display to show the panel on: ") +
        lacking.join(QStringLiteral(" and "));
}
