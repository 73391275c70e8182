#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class StatsSample;
struct ModuleDescriptor;

// The lowest, mean and highest of the values a history holds.
struct HistorySummary {
    double lowest = 0.0;
    double mean = 0.0;
    double highest = 0.0;
};

// The last two minutes of one quantity: a point a tick, the oldest dropped
// when a new one comes. A tick that measured nothing is a gap, never a zero.
// Fixed in size: a tick writes one number and allocates nothing.
class HistoryRing {
public:
    static constexpr std::size_t LENGTH = 120;

    void push(std::optional<double> value);
    // The ticks kept so far, up to LENGTH.
    std::size_t size() const { return count_; }
    // The point `index` ticks after the oldest one kept; none for a gap.
    std::optional<double> at(std::size_t index) const;
    // Over the values kept, gaps left out; none when all are gaps.
    std::optional<HistorySummary> summary() const;

private:
    std::array<double, LENGTH> points_{};
    // Where the next point goes.
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

// Every module's history, by module: one line each, two for the network
// (down and up). It belongs to the sampler, not to the row of blocks, so a
// rebuilt row loses nothing of it.
class FigureHistory {
public:
    FigureHistory();

    // One tick: a point for each module shown, a gap for every other one.
    void record(const StatsSample& sample);
    // The module's first line (its only one, or the network's download).
    const HistoryRing& first_line(const ModuleDescriptor& module) const;
    // The network's upload; null for a module with one line.
    const HistoryRing* second_line(const ModuleDescriptor& module) const;

private:
    // In the module table's order.
    std::vector<HistoryRing> first_lines_;
    std::vector<HistoryRing> second_lines_;
};
