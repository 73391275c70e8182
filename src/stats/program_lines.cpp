#include "stats/program_lines.h"

#include "stats/details_text.h"
#include "stats/module_details.h"

#include <QChar>

#include <cmath>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t ELLIPSIS = 0x2026;
constexpr int MOST_MARKS = 2;
constexpr double BYTES_PER_MIB = 1024.0 * 1024.0;

bool breaks_text(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool is_mark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// Cut, not rounded, to a tenth: the shares shown add up to no more than
// the figure they are of. The nudge keeps 10.5 from showing as 10.4.
QString share_text(double percent)
{
    return QString::number(std::floor(percent * 10.0 + 1e-6) / 10.0, 'f', 1) + QLatin1Char('%');
}

} // namespace

QString program_memory_text(std::uint64_t bytes)
{
    const double value = static_cast<double>(bytes);
    if (value < 1024.0 * BYTES_PER_MIB)
        return QString::number(qRound64(value / BYTES_PER_MIB)) + QStringLiteral(" MiB");
    return gibibytes(value);
}

QString shown_program_name(const std::string& name, int processes)
{
    const QList<uint> characters = QString::fromUtf8(name.data(), qsizetype(name.size())).toUcs4();
    std::u32string kept;
    int marks = 0;
    for (const uint each : characters) {
        const char32_t c = breaks_text(each) ? REPLACEMENT : char32_t(each);
        marks = is_mark(c) ? marks + 1 : 0;
        if (marks <= MOST_MARKS)
            kept.push_back(c);
    }
    if (kept.size() > std::size_t(LONGEST_SHOWN_NAME)) {
        kept.resize(LONGEST_SHOWN_NAME - 1);
        kept.push_back(ELLIPSIS);
    }
    QString shown = QString::fromUcs4(kept.data(), qsizetype(kept.size()));
    if (processes > 1)
        shown += QStringLiteral(" \u00d7%1").arg(processes);
    return shown;
}

void list_busiest(const std::vector<ProgramFigures>& programs, bool measured,
                  ModuleDetails& details)
{
    for (const ProgramFigures& program : programs)
        details.programs.push_back(
            {shown_program_name(program.name, program.processes),
             measured ? share_text(program.cpu_percent) : QStringLiteral("--")});
}

void list_largest(const std::vector<ProgramFigures>& programs, ModuleDetails& details)
{
    for (const ProgramFigures& program : programs)
        details.programs.push_back({shown_program_name(program.name, program.processes),
                                    program_memory_text(program.resident_bytes)});
}
