#pragma once

// A figure that not every machine has, such as a temperature sensor or a
// GPU's load, and the candidates it is chosen from.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Its value and what gave it, or why there is none.
struct SourcedFigure {
    std::optional<double> value;
    // Which sensor or device gave the value ("coretemp Package id 0").
    std::string source;
    // Why there is no value, in a few words ("no temperature sensor found").
    std::string missing;
};

// A sensor or device that a figure could be read from, and its value now
// (degrees, or percent of load); no value when its reading failed or needs
// a second sample.
struct Candidate {
    std::string name;
    std::optional<double> value;
};

// Every candidate, and which of them the figure's own rule reads.
struct Candidates {
    // A strange system lists no more sensors or GPUs than this.
    static constexpr std::size_t MAX_LISTED = 32;

    std::vector<Candidate> all;
    // Index into `all`; absent when none qualifies.
    std::optional<std::size_t> chosen;
};

// Updating a figure without allocating from tick to tick: its texts are
// copied only when they change, into room the figure already has.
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
