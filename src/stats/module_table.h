#pragma once

#include "stats/module_figures.h"
#include "settings/settings_table.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Figure;
class FigureReader;
struct FigureParts;

// How wide a module's block is: the standard width, or the wide one that
// the network's two rates need.
enum class WidthClass { STANDARD, WIDE };

// Whether every machine has the module's figure, or only some (a sensor, a
// GPU): for those the settings dialog says why it shows none.
enum class Availability { ALWAYS, MACHINE_DEPENDENT };

// What a module's history holds: a percent, degrees Celsius, or the
// network's two rates in bytes per second.
enum class Quantity { PERCENT, DEGREES, RATES };

// How a figure of two rates marks each of them ("\u2193" and "\u2191" for
// down and up; "R " and "W " for read and written).
struct RateMarks {
    const char* first;
    const char* second;
};

// Everything about one module of the row. The row, the sampler and the
// settings dialog all walk the table of these, so a new module is a new
// entry here, its settings in the settings table and its reader.
struct ModuleDescriptor {
    const char* key; // names its block ("cpu")
    const char* title; // the block's title ("CPU")
    WidthClass width;
    SettingKey visibility_key;
    SettingKey color_key;
    // The settings dialog's check box and colour row, in English, marked in
    // the context "Module"; %1 in the check box's stands for
    // `toggle_argument` (the system volume's name).
    const char* toggle_text;
    std::string toggle_argument;
    const char* color_text;
    // This machine's reader of the figure (a CpuLoadReader, ...).
    std::unique_ptr<FigureReader> (*make_reader)();
    // The figure, which turns its readers' readings into text, bar value
    // and details lines.
    std::unique_ptr<Figure> (*make_figure)(FigureParts& parts);
    Availability availability = Availability::ALWAYS;
    Quantity quantity = Quantity::PERCENT;
    RateMarks rate_marks = {"\u2193", "\u2191"};
};

// The module's check box and colour row in the user's language.
QString toggle_label(const ModuleDescriptor& module);
QString colour_label(const ModuleDescriptor& module);

// The modules, in the row's order.
const std::vector<ModuleDescriptor>& module_table();

// The module of a key; null for none. For texts from outside (a test, a
// command); the program hands descriptors on.
const ModuleDescriptor* find_module(std::string_view key);

// The module's place in the table, by which each per-module store (a
// tick's sample, the history, the row's blocks) keeps its entry.
std::size_t position_of(const ModuleDescriptor& module);
