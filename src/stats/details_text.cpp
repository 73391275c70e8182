#include "stats/details_text.h"

#include "stats/module_details.h"

#include <cmath>

#include <QCoreApplication>

namespace {

constexpr double BYTES_PER_GIB = 1024.0 * 1024.0 * 1024.0;

} // namespace

QString gibibytes(double bytes)
{
    return QString::number(bytes / BYTES_PER_GIB, 'f', 1) + QStringLiteral(" GiB");
}

void list_candidates(const Candidates& candidates, const QString& none, const char* unit,
                     ModuleDetails& details)
{
    if (candidates.chosen && *candidates.chosen < candidates.all.size())
        //: The sensor or GPU the figure is read from: "Reading coretemp Package id 0".
        details.lines << QCoreApplication::translate("Card", "Reading %1")
                             .arg(QString::fromStdString(candidates.all[*candidates.chosen].name));
    else
        details.lines << none;
    int listed = 0;
    for (const Candidate& candidate : candidates.all) {
        if (listed++ == MOST_LISTED)
            break;
        const QString value = candidate.value
            ? QString::number(std::lround(*candidate.value)) + QString::fromUtf8(unit)
            : QStringLiteral("--");
        details.lines << QStringLiteral("%1  %2").arg(QString::fromStdString(candidate.name),
                                                      value);
    }
}
