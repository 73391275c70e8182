#include "app/command_line.h"
#include "app/display_check.h"
#include "app/instance_lock.h"
#include "app/platform_guard.h"
#include "app/session_platform.h"
#include "panel/window/system_korvel.h"
#include "platform/system_stats.h"
#include "platform/wall_clock.h"
#include "settings/config_manager.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QStringList arguments_of(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The exit status after answering --help, --version or a refused command
// line; -1 when the panel is to start.
int answer_command_line(const CommandLine& line)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        print(stdout, help_text());
        return 0;
    case CommandLine::Action::Version:
        print(stdout, version_text());
        return 0;
    case CommandLine::Action::Error:
        print(stderr, QStringLiteral("korvel: %1\n").arg(line.error) + usage_text());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return -1;
}

// Sets the platform a Wayland session calls for, before Qt reads it; the
// notice to give once the panel runs.
QString choose_platform(const CommandLine& line)
{
    if (!needs_display_server())
        return {};
    const SessionPlatform choice =
        choose_session_platform(line, DisplayEnvironment::from_process());
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform.toLatin1());
    return choice.notice;
}

QString display_missing(const CommandLine& line)
{
    return needs_display_server() ? missing_display(line, DisplayEnvironment::from_process())
                                  : QString();
}

QString running_panel_notice(const QString& settings, const InstanceLock& lock)
{
    return QStringLiteral("korvel: a panel for %1 is already running (process %2); not starting "
                          "another\n")
        .arg(QDir::toNativeSeparators(settings))
        .arg(lock.holder());
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine line = parse_command_line(arguments_of(argc, argv));
    if (const int answered = answer_command_line(line); answered >= 0)
        return answered;
    const QString platform_notice = choose_platform(line);
    if (const QString missing = display_missing(line); !missing.isEmpty()) {
        print(stderr, missing + u'\n');
        return 1;
    }

    const QString settings = QDir::current().absoluteFilePath(ConfigManager::DEFAULT_FILENAME);
    InstanceLock lock(settings);
    if (lock.state() == InstanceLock::State::HeldElsewhere) {
        print(stderr, running_panel_notice(settings, lock));
        return 0;
    }

    PlatformStartGuard guard([&lock] { lock.release(); });
    QApplication app(argc, argv);
    guard.finish();
    if (!platform_notice.isEmpty())
        print(stderr, platform_notice + u'\n');
    ConfigManager cfg;
    const std::unique_ptr<SystemStats> stats = make_system_stats();
    SystemWallClock clock;
    SystemKorvel panel(cfg, *stats, clock);
    panel.show();
    return app.exec();
}
