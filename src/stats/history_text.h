#pragma once

#include "stats/figure_history.h"
#include "stats/module_table.h"

#include <QString>
#include <QStringList>

// A value of a module's history as its card writes it: "12%", "54°C",
// "1.2M/s".
QString quantity_text(Quantity quantity, double value);

// The highest, mean and lowest value of a module's history, one line each
// ("high 48%", for the network "high ↓1.2M/s ↑30.0K/s"); one line saying
// so when it holds no value yet.
QStringList summary_lines(const ModuleDescriptor& module, const FigureHistory& history);
