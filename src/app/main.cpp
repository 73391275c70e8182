#include "app/command_line.h"
#include "app/display_platform.h"
#include "app/instance_lock.h"
#include "app/settings_client.h"
#include "app/settings_server.h"
#include "panel/window/system_korvel.h"
#include "platform/second_start.h"
#include "platform/wall_clock.h"
#include "settings/config_manager.h"
#include "stats/figure_set.h"
#include "ui/language.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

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

// Why the running panel could not be reached, when it could not.
QString unreached_panel_notice(const QString& settings, const InstanceLock& lock, bool has_socket)
{
    const QString why = has_socket
        ? QStringLiteral("did not answer within %1 s").arg(SETTINGS_ANSWER_TIMEOUT_MS / 1000)
        : QStringLiteral("cannot be reached without a runtime directory (XDG_RUNTIME_DIR)");
    return QStringLiteral("korvel: a panel for %1 is already running (process %2) but %3; not "
                          "starting another\n")
        .arg(QDir::toNativeSeparators(settings), QString::number(lock.holder()), why);
}

// A second start: the running panel opens its settings dialog, which is the
// way back to a panel that cannot be clicked. No display is opened here.
int hand_to_running_panel(int& argc, char* argv[], const QString& settings,
                          const InstanceLock& lock)
{
    const QCoreApplication app(argc, argv);
    // Before the request: the panel raises its dialog as it takes it.
    allow_foreground_for(lock.holder());
    const QString socket_name = settings_socket_name(settings);
    if (!ask_for_settings(socket_name, SETTINGS_ANSWER_TIMEOUT_MS))
        print(stderr, unreached_panel_notice(settings, lock, !socket_name.isEmpty()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine line = parse_command_line(arguments_of(argc, argv));
    if (const int answered = answer_command_line(line); answered >= 0)
        return answered;
    const DisplayPlan display = prepare_display(line);
    if (!display.error.isEmpty()) {
        print(stderr, display.error + u'\n');
        return display.exit_code;
    }

    const QString settings = QDir::current().absoluteFilePath(ConfigManager::DEFAULT_FILENAME);
    InstanceLock lock(settings);
    if (lock.state() == InstanceLock::State::HeldElsewhere)
        return hand_to_running_panel(argc, argv, settings, lock);

    const std::unique_ptr<QApplication> app = open_display(argc, argv, [&lock] { lock.release(); });
    // Only the lock's holder listens: it alone speaks for the file.
    SettingsServer server;
    if (lock.state() == InstanceLock::State::Held)
        server.listen(settings_socket_name(settings));
    if (!display.notice.isEmpty())
        print(stderr, display.notice + u'\n');
    ConfigManager cfg;
    // Before any widget: every text is made in the language it shows in.
    use_language(stored_language(cfg));
    SystemWallClock clock;
    FigureSet figures(clock);
    SystemKorvel panel(cfg, figures);
    panel.set_second_start_heard(server.listening());
    // Queued: the dialog's modal run never starts inside the server's own
    // handling of a client.
    QObject::connect(&server, &SettingsServer::settings_requested, &panel,
                     &SystemKorvel::open_settings, Qt::QueuedConnection);
    if (line.open_settings)
        QTimer::singleShot(0, &panel, &SystemKorvel::open_settings);
    return app->exec();
}
