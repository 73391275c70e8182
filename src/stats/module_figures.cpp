#include "stats/module_figures.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>

namespace {

QString fixed_one_decimal(double value)
{
    char buffer[400];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    if (ec != std::errc())
        return QStringLiteral("?");
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

} // namespace

// The facility promises 0..100, but a bad figure must not become undefined
// behaviour.
int whole_percent(double value)
{
    if (!(value > -1e9))
        return std::isnan(value) ? 0 : -1000000000;
    if (value > 1e9)
        return 1000000000;
    return static_cast<int>(std::trunc(value));
}

std::optional<int> bar_value(int value)
{
    return value >= 0 && value <= 100 ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> measured(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

ModuleFigures unavailable_figures(const QString& reason)
{
    return ModuleFigures{QStringLiteral("--"), 0, reason, {}, {}};
}

QString reason_text(const QString& reason)
{
    return QCoreApplication::translate("Reason", reason.toUtf8().constData());
}

ModuleFigures percent_figures(double reading)
{
    const int percent = whole_percent(reading);
    return ModuleFigures{
        QString::number(percent) + QLatin1Char('%'), bar_value(percent), {}, measured(reading), {}};
}

QString format_bytes(double size)
{
    static const char* const UNITS[] = {"", "K", "M", "G"};
    int unit = 0;
    while (size > 1024 && unit < 3) {
        size /= 1024;
        ++unit;
    }
    return fixed_one_decimal(size) + QLatin1String(UNITS[unit]);
}

ModuleFigures sourced_figures(const SourcedFigure& figure, ModuleFigures (*shown)(double))
{
    if (!figure.value)
        return unavailable_figures(QString::fromStdString(figure.missing));
    return shown(*figure.value);
}
