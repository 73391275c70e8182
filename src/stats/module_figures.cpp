#include "stats/module_figures.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>

namespace {

const char* const BYTE_UNITS[] = {"", "K", "M", "G"};

// Room for any double in fixed notation with one decimal.
constexpr std::size_t FIXED_ROOM = 400;

// `size` in its unit, and the unit's index in BYTE_UNITS.
int to_byte_unit(double& size)
{
    int unit = 0;
    while (size > 1024 && unit < 3) {
        size /= 1024;
        ++unit;
    }
    return unit;
}

// `value` with one decimal into `buffer`, "?" where it does not fit; the
// text's end.
char* put_one_decimal(char* buffer, double value)
{
    auto [end, ec] = std::to_chars(buffer, buffer + FIXED_ROOM, value, std::chars_format::fixed, 1);
    if (ec != std::errc()) {
        *buffer = '?';
        return buffer + 1;
    }
    return end;
}

// A byte count in its unit, as Latin-1 into `buffer`; the text's end.
char* put_bytes(char* buffer, double size)
{
    const int unit = to_byte_unit(size);
    char* end = put_one_decimal(buffer, size);
    for (const char* mark = BYTE_UNITS[unit]; *mark != '\0'; ++mark)
        *end++ = *mark;
    return end;
}

void append_latin1(QString& text, const char* begin, const char* end)
{
    text.append(QLatin1String(begin, static_cast<qsizetype>(end - begin)));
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
    char buffer[FIXED_ROOM + 2];
    char* const end = put_bytes(buffer, size);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
}

QString two_bytes_text(QStringView first_mark, double first, QStringView second_mark, double second,
                       QStringView unit)
{
    char first_text[FIXED_ROOM + 2];
    char second_text[FIXED_ROOM + 2];
    char* const first_end = put_bytes(first_text, first);
    char* const second_end = put_bytes(second_text, second);
    QString text;
    text.reserve(first_mark.size() + second_mark.size() + 2 * unit.size() +
                 (first_end - first_text) + (second_end - second_text));
    text.append(first_mark);
    append_latin1(text, first_text, first_end);
    text.append(unit);
    text.append(second_mark);
    append_latin1(text, second_text, second_end);
    text.append(unit);
    return text;
}

ModuleFigures sourced_figures(const SourcedFigure& figure, ModuleFigures (*shown)(double))
{
    if (!figure.value)
        return unavailable_figures(QString::fromStdString(figure.missing));
    return shown(*figure.value);
}
