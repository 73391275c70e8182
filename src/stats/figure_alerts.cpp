#include "stats/figure_alerts.h"

#include "settings/config_manager.h"
#include "settings/readings.h"
#include "stats/module_table.h"
#include "stats/sampler.h"

#include <cmath>

namespace {

AlertRule rule_of(const ConfigManager& cfg, const AlertKeys& keys)
{
    return AlertRule{is_on(cfg, keys.on), static_cast<double>(ranged_setting(cfg, keys.level)),
                     std::chrono::seconds(ranged_setting(cfg, keys.seconds)), keys.side};
}

// The figure as its block shows it: degrees rounded to whole ones, so that
// a block that reads "90°C" is at a level of 90. A percent is shown
// truncated, which against a whole level gives what the reading itself
// gives.
std::optional<double> shown_amount(const ModuleDescriptor& module, std::optional<double> amount)
{
    if (amount && module.quantity == Quantity::DEGREES)
        return std::round(*amount);
    return amount;
}

} // namespace

const std::vector<AlertKeys>& alert_keys()
{
    using K = SettingKey;
    static const std::vector<AlertKeys> keys{
        {"cpu", K::CPU_ALERT_ON, K::CPU_ALERT_LEVEL, K::CPU_ALERT_SECONDS, AlertSide::HIGH},
        {"ram", K::RAM_ALERT_ON, K::RAM_ALERT_LEVEL, K::RAM_ALERT_SECONDS, AlertSide::HIGH},
        {"disk", K::DISK_ALERT_ON, K::DISK_ALERT_LEVEL, K::DISK_ALERT_SECONDS, AlertSide::HIGH},
        {"temp", K::TEMP_ALERT_ON, K::TEMP_ALERT_LEVEL, K::TEMP_ALERT_SECONDS, AlertSide::HIGH},
        {"gpu", K::GPU_ALERT_ON, K::GPU_ALERT_LEVEL, K::GPU_ALERT_SECONDS, AlertSide::HIGH},
        {"bat", K::BAT_ALERT_ON, K::BAT_ALERT_LEVEL, K::BAT_ALERT_SECONDS, AlertSide::LOW},
    };
    return keys;
}

FigureAlerts::FigureAlerts(const ConfigManager& cfg)
    : cfg(cfg)
{
    for (const AlertKeys& keys : alert_keys()) {
        if (const ModuleDescriptor* module = find_module(keys.module))
            watched.push_back(Watched{module, &keys, rule_of(cfg, keys), AlertState()});
    }
}

void FigureAlerts::reload_rules()
{
    for (Watched& each : watched)
        each.rule = rule_of(cfg, *each.keys);
}

bool FigureAlerts::update(const StatsSample& sample, AlertState::Clock::time_point now)
{
    bool changed = false;
    for (Watched& each : watched) {
        const bool was_active = each.state.active();
        if (const ModuleFigures* figures = sample.find(*each.module))
            each.state.feed(
                each.rule,
                AlertReading{shown_amount(*each.module, figures->amount), figures->on_mains}, now);
        else
            each.state.reset();
        changed = changed || was_active != each.state.active();
    }
    return changed;
}

std::optional<AlertSide> FigureAlerts::alert_of(const ModuleDescriptor& module) const
{
    for (const Watched& each : watched) {
        if (each.module == &module && each.state.active())
            return each.rule.side;
    }
    return std::nullopt;
}

bool FigureAlerts::any_active() const
{
    for (const Watched& each : watched) {
        if (each.state.active())
            return true;
    }
    return false;
}
