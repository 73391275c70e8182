#pragma once

#include "platform/sourced_figure.h"

#include <QString>

#include <optional>

// What one module shows after a tick. A part left empty keeps what the
// module showed before: a failed reading, or a bar value outside 0..100.
struct ModuleFigures {
    std::optional<QString> text;
    std::optional<int> bar;
    // Set when the module has no figure to show at all (no sensor, say):
    // why, in a few words, in English (see reason_text). Its text is then
    // "--".
    std::optional<QString> unavailable;
    // The figure's own quantity, which its history keeps: a percent, degrees,
    // or the network's bytes per second down (`amount`) and up
    // (`second_amount`). Absent when the tick measured nothing.
    std::optional<double> amount;
    std::optional<double> second_amount;
    // The battery's: the machine runs on mains power, so nothing drains it.
    bool on_mains = false;

    bool operator==(const ModuleFigures& other) const
    {
        return text == other.text && bar == other.bar && unavailable == other.unavailable &&
            amount == other.amount && second_amount == other.second_amount &&
            on_mains == other.on_mains;
    }
};

// A module that cannot be read, and why: "--" and an empty bar, so that
// nothing of an earlier figure stays.
ModuleFigures unavailable_figures(const QString& reason);

// A reason of `unavailable` in the user's language. Reasons stay English
// from the platform up, marked in the context "Reason", and are translated
// where they are shown, so a change of language reaches them at once.
QString reason_text(const QString& reason);

// A reading as a quantity for the history: none for a value that is not a
// number.
std::optional<double> measured(double value);

// A percent truncated toward zero, kept within int.
int whole_percent(double value);

// A bar shows 0..100; any other value leaves it as it was.
std::optional<int> bar_value(int value);

// A percent reading truncated toward zero, as "57%" with the bar at 57.
ModuleFigures percent_figures(double reading);

// A figure that the machine may lack: "--" and the reason when it has none,
// else the value as `shown` writes it.
ModuleFigures sourced_figures(const SourcedFigure& figure, ModuleFigures (*shown)(double));

// "1.5K", "22.9M": a byte count or rate with one decimal, ties to even.
QString format_bytes(double size);

// Two byte counts or rates in one text, each after its mark and before
// `unit`, as format_bytes writes them: "↓1.2M ↑30.0K", "R 1.2M W 340.0K".
// Made in one allocation, as the blocks of rates show one each tick.
QString two_bytes_text(QStringView first_mark, double first, QStringView second_mark, double second,
                       QStringView unit = {});
