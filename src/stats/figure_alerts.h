#pragma once

#include "settings/settings_table.h"
#include "stats/alert_state.h"

#include <optional>
#include <vector>

class ConfigManager;
class StatsSample;
struct ModuleDescriptor;

// A module's alert settings, and the side its figure alerts on.
struct AlertKeys {
    const char* module;
    SettingKey on;
    SettingKey level;
    SettingKey seconds;
    AlertSide side;
};

// The modules that alert, in the module table's order.
const std::vector<AlertKeys>& alert_keys();

// The alerts of every module that has one (NET and the disk activity have
// none): their rules as the settings give them, and each figure's state
// fed by the ticks.
class FigureAlerts {
public:
    explicit FigureAlerts(const ConfigManager& cfg);

    // Reads the rules afresh; the next tick measures by them.
    void reload_rules();
    // A tick's figures; whether any module's alert started or ended. A
    // module the sample leaves out is off, which ends its alert.
    bool update(const StatsSample& sample, AlertState::Clock::time_point now);

    // The side the module's figure is in alert on; absent while it is not.
    std::optional<AlertSide> alert_of(const ModuleDescriptor& module) const;
    bool any_active() const;

private:
    struct Watched {
        const ModuleDescriptor* module;
        const AlertKeys* keys;
        AlertRule rule;
        AlertState state;
    };

    const ConfigManager& cfg;
    std::vector<Watched> watched;
};
