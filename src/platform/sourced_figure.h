#pragma once

// Updating a figure that not every machine has without allocating from
// tick to tick: its texts are copied only when they change, into room the
// figure already has.

#include "platform/system_stats.h"

#include <string_view>

inline void show_value(SourcedFigure& figure, double value, std::string_view source)
{
    figure.value = value;
    if (figure.source != source)
        figure.source.assign(source.data(), source.size());
    figure.missing.clear();
}

// No value, for the reason given.
inline void show_missing(SourcedFigure& figure, std::string_view reason)
{
    figure.value.reset();
    figure.source.clear();
    if (figure.missing != reason)
        figure.missing.assign(reason.data(), reason.size());
}
