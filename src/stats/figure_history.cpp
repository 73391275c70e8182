#include "stats/figure_history.h"

#include "stats/module_table.h"
#include "stats/sampler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double GAP = std::numeric_limits<double>::quiet_NaN();

} // namespace

void HistoryRing::push(std::optional<double> value)
{
    points_[next_] = value && std::isfinite(*value) ? *value : GAP;
    next_ = (next_ + 1) % LENGTH;
    count_ = std::min(count_ + 1, LENGTH);
}

std::optional<double> HistoryRing::at(std::size_t index) const
{
    if (index >= count_)
        return std::nullopt;
    const std::size_t oldest = (next_ + LENGTH - count_) % LENGTH;
    const double point = points_[(oldest + index) % LENGTH];
    return std::isnan(point) ? std::nullopt : std::optional<double>(point);
}

std::optional<HistorySummary> HistoryRing::summary() const
{
    HistorySummary summary{std::numeric_limits<double>::infinity(), 0.0,
                           -std::numeric_limits<double>::infinity()};
    std::size_t values = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        const std::optional<double> point = at(i);
        if (!point)
            continue;
        summary.lowest = std::min(summary.lowest, *point);
        summary.highest = std::max(summary.highest, *point);
        summary.mean += *point;
        ++values;
    }
    if (values == 0)
        return std::nullopt;
    summary.mean /= static_cast<double>(values);
    return summary;
}

FigureHistory::FigureHistory()
    : first_lines_(module_table().size())
    , second_lines_(module_table().size())
{
}

void FigureHistory::record(const StatsSample& sample)
{
    for (const ModuleDescriptor& module : module_table()) {
        const std::size_t position = position_of(module);
        const ModuleFigures* figures = sample.find(module);
        first_lines_[position].push(figures ? figures->amount : std::nullopt);
        if (module.quantity == Quantity::RATES)
            second_lines_[position].push(figures ? figures->second_amount : std::nullopt);
    }
}

const HistoryRing& FigureHistory::first_line(const ModuleDescriptor& module) const
{
    return first_lines_[position_of(module)];
}

const HistoryRing* FigureHistory::second_line(const ModuleDescriptor& module) const
{
    if (module.quantity != Quantity::RATES)
        return nullptr;
    return &second_lines_[position_of(module)];
}
