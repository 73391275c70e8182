#pragma once

#include "panel/notices/desktop_notices.h"
#include "stats/alert_state.h"
#include "stats/notice_pacing.h"

#include <memory>

class ConfigManager;
class FigureAlerts;

// Tells the alerts that start on the desktop, while the user has asked for
// it: each once its programs are known, a figure at most once in the
// pacing's quiet time.
class AlertNotices {
public:
    AlertNotices(const ConfigManager& cfg, std::unique_ptr<DesktopNotices> desktop);

    // Reads afresh whether alerts are told.
    void reload();
    // Tells the alerts whose records the last update completed.
    void tell_news(const FigureAlerts& alerts, AlertState::Clock::time_point now);

private:
    const ConfigManager& cfg;
    std::unique_ptr<DesktopNotices> desktop;
    NoticePacing pacing;
    bool telling = false;
};
