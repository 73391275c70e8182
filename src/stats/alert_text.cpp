#include "stats/alert_text.h"

#include "stats/module_table.h"
#include "stats/program_lines.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>

namespace {

const QString SEPARATOR = QStringLiteral(" \u00b7 ");

QString card_text(const char* text)
{
    return QCoreApplication::translate("Card", text);
}

// A percent as the block shows it: cut to a whole one.
QString percent_text(double percent)
{
    //: A figure in a list of alerts: "97 %".
    return card_text("%1 %").arg(static_cast<long long>(std::floor(percent + 1e-6)));
}

QString amount_text(const ModuleDescriptor& module, double amount)
{
    if (module.quantity == Quantity::DEGREES)
        return QString::number(std::lround(amount)) + QStringLiteral(" \u00b0C");
    return percent_text(amount);
}

QString duration_text(std::chrono::seconds duration)
{
    const long long seconds = duration.count();
    if (seconds < 60)
        //: How long a figure stood at its alert level: "12 s".
        return card_text("%1 s").arg(seconds);
    if (seconds < 3600)
        //: How long a figure stood at its alert level: "3 min 20 s".
        return card_text("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return card_text("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}

QString program_text(const ProgramFigures& program, Culprits culprits)
{
    const QString figure = culprits == Culprits::RESIDENT
        ? program_memory_text(program.resident_bytes)
        : percent_text(program.cpu_percent);
    return shown_program_name(program.name, program.processes) + QLatin1Char(' ') + figure;
}

QString time_of_day(std::chrono::system_clock::time_point at)
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

QString alert_line(const ModuleDescriptor& module, const AlertRecord& record)
{
    const QString peak = amount_text(module, record.peak);
    const QString lasted = duration_text(record.duration());
    QString line = time_of_day(record.started) + SEPARATOR +
        (record.ongoing
             //: An alert that still lasts, in its card: "97 % for 12 s so far".
             ? card_text("%1 for %2 so far").arg(peak, lasted)
             //: An alert that is over, in its card: "97 % for 12 s".
             : card_text("%1 for %2").arg(peak, lasted));
    const QString programs = alert_programs(record);
    if (!programs.isEmpty())
        line += SEPARATOR + programs;
    return line;
}

QString alert_summary(const ModuleDescriptor& module, const AlertRecord& record)
{
    //: A desktop notification of an alert: "CPU 97 % for 12 s".
    return QCoreApplication::translate("Notice", "%1 %2 for %3")
        .arg(QString::fromLatin1(module.title), amount_text(module, record.peak),
             duration_text(record.duration()));
}

QString alert_programs(const AlertRecord& record)
{
    QStringList programs;
    for (const ProgramFigures& program : record.programs)
        programs << program_text(program, record.culprits);
    return programs.join(QStringLiteral(", "));
}

QStringList alert_lines(const ModuleDescriptor& module, const std::vector<AlertRecord>& records)
{
    QStringList lines;
    for (const AlertRecord& record : records)
        lines << alert_line(module, record);
    return lines;
}
