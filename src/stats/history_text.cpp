#include "stats/history_text.h"

#include "stats/module_figures.h"

#include <cmath>
#include <optional>

namespace {

QString labelled(const char* label, const QString& value)
{
    return QLatin1String(label) + QLatin1Char(' ') + value;
}

} // namespace

QString quantity_text(Quantity quantity, double value)
{
    switch (quantity) {
    case Quantity::PERCENT:
        return QString::number(std::lround(value)) + QLatin1Char('%');
    case Quantity::DEGREES:
        return QString::number(std::lround(value)) + QStringLiteral("\u00b0C");
    case Quantity::RATES:
        break;
    }
    return format_bytes(value) + QStringLiteral("/s");
}

QStringList summary_lines(const ModuleDescriptor& module, const FigureHistory& history)
{
    const std::optional<HistorySummary> down = history.first_line(module).summary();
    if (!down)
        return {QStringLiteral("no figure yet")};
    const Quantity quantity = module.quantity;
    if (quantity != Quantity::RATES) {
        return {labelled("high", quantity_text(quantity, down->highest)),
                labelled("mean", quantity_text(quantity, down->mean)),
                labelled("low", quantity_text(quantity, down->lowest))};
    }
    const HistoryRing* second = history.second_line(module);
    const HistorySummary up =
        second ? second->summary().value_or(HistorySummary{}) : HistorySummary{};
    const RateMarks marks = module.rate_marks;
    auto both = [quantity, marks](double first, double second) {
        return QString::fromUtf8(marks.first) + quantity_text(quantity, first) + QLatin1Char(' ') +
            QString::fromUtf8(marks.second) + quantity_text(quantity, second);
    };
    return {labelled("high", both(down->highest, up.highest)),
            labelled("mean", both(down->mean, up.mean)),
            labelled("low", both(down->lowest, up.lowest))};
}
