#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The program's own options are --help,
// --version and --settings; Qt's standard options (-platform, -style,
// -display, ...) are accepted here and left in place for QApplication.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    QString error; // why the command line was refused, for Action::Error
    QString platform; // the -platform value, empty when not given
    bool display_given = false; // an X display named with -display
    bool open_settings = false; // --settings: the settings dialog, opened at once
};

// Reads the arguments, the program's name first, without a QCoreApplication.
CommandLine parse_command_line(const QStringList& arguments);

// The texts printed for --help, --version and a refused command line.
QString help_text();
QString version_text();
QString usage_text();
