#include "app/command_line.h"
#include "app/display_platform.h"
#include "app/instance_lock.h"
#include "panel/window/system_korvel.h"
#include "platform/wall_clock.h"
#include "settings/config_manager.h"
#include "stats/figure_set.h"
#include "ui/language.h"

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
    const DisplayPlan display = prepare_display(line);
    if (!display.error.isEmpty()) {
        print(stderr, display.error + u'\n');
        return display.exit_code;
    }

    const QString settings = QDir::current().absoluteFilePath(ConfigManager::DEFAULT_FILENAME);
    InstanceLock lock(settings);
    if (lock.state() == InstanceLock::State::HeldElsewhere) {
        print(stderr, running_panel_notice(settings, lock));
        return 0;
    }

    const std::unique_ptr<QApplication> app = open_display(argc, argv, [&lock] { lock.release(); });
    if (!display.notice.isEmpty())
        print(stderr, display.notice + u'\n');
    ConfigManager cfg;
    // Before any widget: every text is made in the language it shows in.
    use_language(stored_language(cfg));
    SystemWallClock clock;
    FigureSet figures(clock);
    SystemKorvel panel(cfg, figures);
    panel.set_second_start_heard(lock.state() == InstanceLock::State::Held);
    return app->exec();
}
