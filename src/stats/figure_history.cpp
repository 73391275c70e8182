#include "stats/figure_history.h"

#include "stats/module_table.h"
#include "stats/sampler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double GAP = std::numeric_limits<double>::quiet_NaN();

std::size_t index_of_key(const char* module_key)
{
    const ModuleDescriptor* module = find_module(module_key);
    return module ? static_cast<std::size_t>(module - module_table().data())
                  : module_table().size();
}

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
    const std::vector<ModuleDescriptor>& modules = module_table();
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const ModuleFigures* figures = sample.at(i);
        first_lines_[i].push(figures ? figures->amount : std::nullopt);
        if (modules[i].quantity == Quantity::RATES)
            second_lines_[i].push(figures ? figures->second_amount : std::nullopt);
    }
}

const HistoryRing* FigureHistory::first_line(const char* module_key) const
{
    const std::size_t index = index_of_key(module_key);
    return index < first_lines_.size() ? &first_lines_[index] : nullptr;
}

const HistoryRing* FigureHistory::second_line(const char* module_key) const
{
    const std::size_t index = index_of_key(module_key);
    if (index >= second_lines_.size() || module_table()[index].quantity != Quantity::RATES)
        return nullptr;
    return &second_lines_[index];
}
