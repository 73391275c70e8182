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
        {"cpu", K::CPU_ALERT_ON, K::CPU_ALERT_LEVEL, K::CPU_ALERT_SECONDS, AlertSide::HIGH,
         Culprits::CPU_SHARE},
        {"ram", K::RAM_ALERT_ON, K::RAM_ALERT_LEVEL, K::RAM_ALERT_SECONDS, AlertSide::HIGH,
         Culprits::RESIDENT},
        {"disk", K::DISK_ALERT_ON, K::DISK_ALERT_LEVEL, K::DISK_ALERT_SECONDS, AlertSide::HIGH,
         Culprits::NONE},
        {"temp", K::TEMP_ALERT_ON, K::TEMP_ALERT_LEVEL, K::TEMP_ALERT_SECONDS, AlertSide::HIGH,
         Culprits::CPU_SHARE},
        {"gpu", K::GPU_ALERT_ON, K::GPU_ALERT_LEVEL, K::GPU_ALERT_SECONDS, AlertSide::HIGH,
         Culprits::CPU_SHARE},
        {"bat", K::BAT_ALERT_ON, K::BAT_ALERT_LEVEL, K::BAT_ALERT_SECONDS, AlertSide::LOW,
         Culprits::CPU_SHARE},
    };
    return keys;
}

FigureAlerts::FigureAlerts(const ConfigManager& cfg, TopPrograms::ReaderMaker make_reader)
    : cfg(cfg)
{
    for (const AlertKeys& keys : alert_keys()) {
        if (const ModuleDescriptor* module = find_module(keys.module))
            watched.push_back(Watched{module, &keys, rule_of(cfg, keys), AlertState(),
                                      AlertRecorder(keys.culprits, make_reader)});
    }
    news_.reserve(watched.size());
}

void FigureAlerts::reload_rules()
{
    for (Watched& each : watched)
        each.rule = rule_of(cfg, *each.keys);
}

bool FigureAlerts::update(const StatsSample& sample, AlertState::Clock::time_point now,
                          std::chrono::system_clock::time_point wall)
{
    news_.clear();
    bool changed = false;
    for (Watched& each : watched) {
        const bool was_active = each.state.active();
        follow(each, was_active, sample, now, wall);
        changed = changed || was_active != each.state.active();
    }
    return changed;
}

void FigureAlerts::follow(Watched& each, bool was_active, const StatsSample& sample,
                          AlertState::Clock::time_point now,
                          std::chrono::system_clock::time_point wall)
{
    const ModuleFigures* figures = sample.find(*each.module);
    if (!figures) {
        each.state.reset();
        each.recorder.end();
        return;
    }
    const std::optional<double> value = shown_amount(*each.module, figures->amount);
    each.state.feed(each.rule, AlertReading{value, figures->on_mains}, now);
    // Most ticks find no figure at its level: nothing to record.
    if (!was_active && !each.state.active() && !each.state.reaching() && each.recorder.idle())
        return;
    if (each.recorder.follow(AlertTick{each.rule, value, was_active, each.state, now, wall}))
        news_.push_back(AlertNews{each.module, &each.recorder.records().front()});
}

const std::vector<AlertRecord>& FigureAlerts::records_of(const ModuleDescriptor& module) const
{
    static const std::vector<AlertRecord> none;
    for (const Watched& each : watched) {
        if (each.module == &module)
            return each.recorder.records();
    }
    return none;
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
