#include "stats/history_text.h"

#include "stats/module_figures.h"

#include <cmath>
#include <optional>

#include <QCoreApplication>

namespace {

// "high 57%": `label` is marked in the context "Card".
QString labelled(const char* label, const QString& value)
{
    return QCoreApplication::translate("Card", label) + QLatin1Char(' ') + value;
}

//: The card's summary of the last two minutes: the highest figure.
const char* const HIGH = QT_TRANSLATE_NOOP("Card", "high");
//: The card's summary of the last two minutes: the mean figure.
const char* const MEAN = QT_TRANSLATE_NOOP("Card", "mean");
//: The card's summary of the last two minutes: the lowest figure.
const char* const LOW = QT_TRANSLATE_NOOP("Card", "low");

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
        return {QCoreApplication::translate("Card", "no figure yet")};
    const Quantity quantity = module.quantity;
    if (quantity != Quantity::RATES) {
        return {labelled(HIGH, quantity_text(quantity, down->highest)),
                labelled(MEAN, quantity_text(quantity, down->mean)),
                labelled(LOW, quantity_text(quantity, down->lowest))};
    }
    const HistoryRing* second = history.second_line(module);
    const HistorySummary up =
        second ? second->summary().value_or(HistorySummary{}) : HistorySummary{};
    const RateMarks marks = module.rate_marks;
    auto both = [quantity, marks](double first, double second) {
        return QString::fromUtf8(marks.first) + quantity_text(quantity, first) + QLatin1Char(' ') +
            QString::fromUtf8(marks.second) + quantity_text(quantity, second);
    };
    return {labelled(HIGH, both(down->highest, up.highest)),
            labelled(MEAN, both(down->mean, up.mean)),
            labelled(LOW, both(down->lowest, up.lowest))};
}
