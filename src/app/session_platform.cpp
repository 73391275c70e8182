#include "app/session_platform.h"

namespace {

const QString NATIVE_NOTICE =
    QStringLiteral("korvel: running as a native Wayland window; its position and window level "
                   "are up to the compositor");

bool wayland_session(const DisplayEnvironment& env)
{
    return !env.wayland_display.isEmpty() || !env.wayland_socket.isEmpty() ||
        env.session_type.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

// Qt tries a platform list in turn; the first entry is the one it means.
bool starts_with_wayland(const QString& platforms)
{
    return platforms.section(u';', 0, 0).trimmed().startsWith(QLatin1String("wayland"));
}

} // namespace

SessionPlatform choose_session_platform(const CommandLine& line, const DisplayEnvironment& env)
{
    const QString chosen = line.platform.isEmpty() ? env.qpa_platform : line.platform;
    if (!chosen.isEmpty())
        return {QString(), starts_with_wayland(chosen) ? NATIVE_NOTICE : QString()};
    if (!wayland_session(env))
        return {};
    if (line.display_given || !env.display.isEmpty())
        return {QStringLiteral("xcb"), QString()};
    return {QStringLiteral("wayland"), NATIVE_NOTICE};
}
