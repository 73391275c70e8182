#pragma once

// What the details of several figures are written with.

#include "platform/sourced_figure.h"

#include <QString>

struct ModuleDetails;

// A card lists this many interfaces or candidates at most: a machine with
// dozens of them would otherwise get a card taller than its screen.
constexpr int MOST_LISTED = 8;

// "12.3 GiB".
QString gibibytes(double bytes);

// "Reading <name>" (or `none` when no candidate is chosen), then each
// candidate with its value in `unit`.
void list_candidates(const Candidates& candidates, const QString& none, const char* unit,
                     ModuleDetails& details);
