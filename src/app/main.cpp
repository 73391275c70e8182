#include "app/command_line.h"
#include "app/display_check.h"
#include "app/instance_lock.h"
#include "panel/system_korvel.h"
#include "settings/config_manager.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The answer to --help, --version or a refused command line, when there is one.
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

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = parse_command_line(arguments);
    if (const int answered = answer_command_line(line); answered >= 0)
        return answered;

    const QString no_display = needs_display_server()
        ? missing_display(line, DisplayEnvironment::from_process())
        : QString();
    if (!no_display.isEmpty()) {
        print(stderr, no_display + u'\n');
        return 1;
    }

    const QString settings = QDir::current().absoluteFilePath(ConfigManager::DEFAULT_FILENAME);
    const InstanceLock lock(settings);
    if (lock.state() == InstanceLock::State::HeldElsewhere) {
        print(stderr,
              QStringLiteral("korvel: a panel for %1 is already running (process %2); not "
                             "starting another\n")
                  .arg(QDir::toNativeSeparators(settings))
                  .arg(lock.holder()));
        return 0;
    }

    QApplication app(argc, argv);
    SystemKorvel panel;
    panel.show();
    return app.exec();
}
