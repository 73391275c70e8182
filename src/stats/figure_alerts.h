#pragma once

#include "settings/settings_table.h"
#include "stats/alert_record.h"
#include "stats/alert_state.h"
#include "stats/top_programs.h"

#include <chrono>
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
    Culprits culprits;
};

// The modules that alert, in the module table's order.
const std::vector<AlertKeys>& alert_keys();

// An alert whose record became complete at this tick: it may be told.
struct AlertNews {
    const ModuleDescriptor* module;
    const AlertRecord* record;
};

// The alerts of every module that has one (NET and the disk activity have
// none): their rules as the settings give them, each figure's state fed by
// the ticks, and the record of its alerts of this run.
class FigureAlerts {
public:
    // The processes behind an alert are read through `make_reader`.
    explicit FigureAlerts(const ConfigManager& cfg,
                          TopPrograms::ReaderMaker make_reader = &make_process_list_reader);

    // Reads the rules afresh; the next tick measures by them.
    void reload_rules();
    // A tick's figures; whether any module's alert started or ended. A
    // module the sample leaves out is off, which ends its alert.
    bool update(const StatsSample& sample, AlertState::Clock::time_point now,
                std::chrono::system_clock::time_point wall = std::chrono::system_clock::now());
    // The alerts whose records the last update completed.
    const std::vector<AlertNews>& news() const { return news_; }
    // The module's last alerts, newest first; empty for a module that
    // alerts on nothing.
    const std::vector<AlertRecord>& records_of(const ModuleDescriptor& module) const;

    // The side the module's figure is in alert on; absent while it is not.
    std::optional<AlertSide> alert_of(const ModuleDescriptor& module) const;
    bool any_active() const;

private:
    struct Watched {
        const ModuleDescriptor* module;
        const AlertKeys* keys;
        AlertRule rule;
        AlertState state;
        AlertRecorder recorder;
    };

    // Feeds one figure its tick; `was_active` is its state before.
    void follow(Watched& each, bool was_active, const StatsSample& sample,
                AlertState::Clock::time_point now, std::chrono::system_clock::time_point wall);

    const ConfigManager& cfg;
    std::vector<Watched> watched;
    std::vector<AlertNews> news_;
};
